#pragma once
// Reads a property-list document from UTF-8 text without building a tree.
#include <string>
#include <string_view>

#include "store/plist_element_rules.h"
#include "store/plist_text_scanner.h"
#include "store/plist_value.h"

namespace plist {

// Adds the entries of the document to `target`; false, with `target` left
// as it was, when the text is not well-formed XML, when the document is
// refused, or when "dict" and "array" nest deeper than `maxDepth`.
bool readPlistText(Dictionary& target, std::string_view text, int maxDepth);

// Receives the entries of the top dictionary in document order, while the
// document is still being checked: a refused document may have handed over
// entries before its fault was found.
class TopEntrySink {
 public:
  virtual ~TopEntrySink() = default;
  // A key; true when the sink wants the text of its value.
  virtual bool key(const std::string& key) = 0;
  // The value stored under the last key, by the rules of readPlistText. Its
  // text when the sink asked for it and the element's contents make its
  // value; empty otherwise. A container arrives read in full and dropped.
  virtual void value(ElementRule rule, std::string& text) = 0;
  // The entry that ended at `offset` of the text has been read.
  virtual void passed(size_t /*offset*/) {}
  // An accepted document held bad characters that were replaced.
  virtual void replacedCharacters() {}
  // The markup broke off (salvaging visits only): the entries that follow
  // come from the next key of the top dictionary that starts a well-formed
  // entry.
  virtual void brokeOff() {}
};

// Reads the document as readPlistText would, handing the top dictionary's
// entries to `sink` instead of storing them; true when it is accepted.
//
// With `salvage`, markup that breaks off (not well-formed, cut short, or
// nested too deep) refuses nothing by itself: the entries before the break
// are handed over, then those from the next key of the top dictionary that
// starts a well-formed entry, and so on after every later break, to the end
// of the top dictionary. Which keys are the top dictionary's follows from
// the nesting of "dict" and "array" tags over the whole text, comments,
// CDATA sections and processing instructions passed over: a break inside a
// nested value costs the one entry that holds it. A root or top element
// that is not a property list's still refuses the document. True then when
// any entry was handed over.
bool visitPlistText(std::string_view text, int maxDepth, TopEntrySink& sink,
                    TextScanner::BadCharacters bad = TextScanner::BadCharacters::Refuse, bool salvage = false);

}  // namespace plist
