// The dictionary of the property-list model: order, case-insensitive keys.
#include <gtest/gtest.h>

#include <string>

#include "store/plist_value.h"

namespace {

using plist::Value;

// Setting a key that is already there under another case replaces the value at its old place, so
// three calls leave two entries: index 0 still spelled "Partround-3" but now holding "b". The
// pointer comparisons check that find returns the address of the stored value itself, for a plain
// string as well as for a text Value.
TEST(PlistDictionary, KeysIgnoreCaseAndKeepTheirFirstSpellingAndPlace) {
  plist::Dictionary d;
  d.set("Partround-3", "a");
  d.set("Other", std::int32_t(1));
  d.set("PartRound-3", "b");
  ASSERT_EQ(d.count(), 2u);
  EXPECT_EQ(d.at(0).key.keyText(), "Partround-3");
  EXPECT_EQ(*d.at(0).value.text(), "b");
  EXPECT_EQ(d.find(std::string_view("PARTROUND-3")), &d.at(0).value);
  EXPECT_EQ(d.find(Value("other")), &d.at(1).value);
  EXPECT_EQ(d.find(std::string_view("missing")), nullptr);
}

TEST(PlistDictionary, NonAsciiKeysFoldTheirCase) {
  struct Pair {
    const char* a;
    const char* b;
    bool same;
  };
  // The letters are written as UTF-8 bytes, so folding has to work on characters and not on single
  // bytes. Folding is about case alone: ü and u stay different keys.
  const Pair pairs[] = {
      {"\xc3\x85ngstr\xc3\xb6m", "\xc3\xa5NGSTR\xc3\x96M", true},  // Ångström / åNGSTRÖM
      {"\xe2\x84\xaa", "k", true},                                 // KELVIN SIGN folds to k
      {"Gr\xc3\xbcn", "grun", false},
      {"\xc3\xa9t\xc3\xa9", "\xc3\x89T\xc3\x89", true},
  };
  for (const Pair& p : pairs) {
    EXPECT_EQ(plist::keysEqual(p.a, p.b), p.same) << p.a << " " << p.b;
    // Equal keys must have equal hashes, or a hash lookup would miss them. Nothing is asked of
    // unequal keys, whose hashes may collide.
    if (p.same) {
      EXPECT_EQ(plist::keyHash(p.a), plist::keyHash(p.b)) << p.a << " " << p.b;
    }
    plist::Dictionary d;
    d.set(p.a, std::int32_t(1));
    d.set(p.b, std::int32_t(2));
    EXPECT_EQ(d.count(), p.same ? 1u : 2u) << p.a << " " << p.b;
  }
}

TEST(PlistDictionary, KeepsOrderAndFindsEveryKeyWhileGrowing) {
  plist::Dictionary d;
  // The counter at the end makes each key unique, while i % 18 + 1 only varies the prefix: i = 17
  // gives "Scores18-17" and i = 18 gives "Scores1-18".
  for (int i = 0; i < 20000; ++i)
    d.set("Scores" + std::to_string(i % 18 + 1) + "-" + std::to_string(i), std::int32_t(i));
  // An integer key and a text key with the same digits are two entries, which makes 20000 + 2.
  d.set(Value(std::int32_t(5)), "integer key");
  d.set(Value("5"), "text key");
  ASSERT_EQ(d.count(), 20002u);
  for (int i = 0; i < 20000; ++i) {
    const std::string key = "SCORES" + std::to_string(i % 18 + 1) + "-" + std::to_string(i);
    ASSERT_EQ(d.at(size_t(i)).value.get<std::int32_t>() ? *d.at(size_t(i)).value.get<std::int32_t>() : -1, i);
    const Value* v = d.find(std::string_view(key));
    ASSERT_NE(v, nullptr) << key;
    EXPECT_EQ(*v->get<std::int32_t>(), i);
  }
  EXPECT_EQ(*d.find(Value(std::int32_t(5)))->text(), "integer key");
  EXPECT_EQ(*d.find(std::string_view("5"))->text(), "text key");
}

}  // namespace
