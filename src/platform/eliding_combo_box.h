#pragma once
// A pop-up menu whose chosen text, when wider than the box, is cut at its
// end with "…"; the whole text is then the box's help tag.
#include <QComboBox>

class QStyleOptionComboBox;

namespace platform {

class ElidingComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit ElidingComboBox(QWidget* parent = nullptr);

  // The chosen text as the box draws it.
  QString shownText() const;

 protected:
  void initStyleOption(QStyleOptionComboBox* option) const override;
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void updateHelpTag();
};

}  // namespace platform
