#pragma once
// Which of a scorecard's 21 comments is meant: a hole's, the first nine's,
// the last nine's or the round's. Free of widgets.

namespace scorecard_editor {

class CommentKey {
 public:
  enum class Part { Hole, FirstNine, LastNine, Round };

  // `h` is a hole number, 1-18.
  static constexpr CommentKey hole(int h) { return CommentKey(Part::Hole, h); }
  static constexpr CommentKey firstNine() { return CommentKey(Part::FirstNine, 0); }
  static constexpr CommentKey lastNine() { return CommentKey(Part::LastNine, 0); }
  static constexpr CommentKey round() { return CommentKey(Part::Round, 0); }

  constexpr Part part() const { return part_; }
  // The hole number; 0 for the comments of the nines and the round.
  constexpr int holeNumber() const { return hole_; }

  friend constexpr bool operator==(CommentKey, CommentKey) = default;

 private:
  constexpr CommentKey(Part part, int hole) : part_(part), hole_(hole) {}

  Part part_;
  int hole_;
};

}  // namespace scorecard_editor
