/*
 * Checks StringList in its sorted and unsorted modes, and the ownership of the objects attached to
 * its items. Small lists pin down exact positions, return values and the order of equal items. The
 * last test runs thousands of additions and deletions against a plain vector. Tag objects show
 * which object travelled with which string and count when they are freed.
 */
#include "common/string_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace fk {
namespace {

// With a counter given, each destruction adds one to it, so the counter must outlive the list.
// Without one the object only carries its value.
struct Tag : ListObject {
  explicit Tag(int v, int* freed = nullptr) : value(v), freed_count(freed) {}
  ~Tag() override {
    if (freed_count) ++*freed_count;
  }
  int value;
  int* freed_count;
};

TEST(StringList, SortedIgnoresDuplicatesWithoutRegardToCase) {
  StringList list(true, StringList::Dupes::Ignore);
  int freed = 0;
  EXPECT_EQ(list.Add("model.b="), 0);
  EXPECT_EQ(list.Add("model.A="), 0);
  // Add returns the position of the item already there. "model.b=" moved from 0 to 1 when
  // "model.A=" went in before it.
  EXPECT_EQ(list.Add("MODEL.B=", std::make_unique<Tag>(1, &freed)), 1);
  EXPECT_EQ(freed, 1);  // the refused item's object is freed
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list[0], "model.A=");
  EXPECT_EQ(list[1], "model.b=");
  EXPECT_EQ(list.IndexOf("model.a="), 0);
  EXPECT_EQ(list.IndexOf("model.c="), -1);
  int at = -1;
  EXPECT_FALSE(list.Find("model.aa=", at));
  // A failed Find still gives the place to insert: "model.aa=" belongs between "model.A=" and
  // "model.b=", as '=' sorts before a letter.
  EXPECT_EQ(at, 1);
}

TEST(StringList, SortedAcceptsDuplicatesInArrivalOrder) {
  StringList list(true, StringList::Dupes::Accept);
  list.Add("b", std::make_unique<Tag>(1));
  list.Add("a", std::make_unique<Tag>(2));
  list.Add("B", std::make_unique<Tag>(3));
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list[0], "a");
  // "b" and "B" compare equal, so the later arrival goes behind the earlier one; the values 1 and
  // 3 tell them apart.
  EXPECT_EQ(list.ObjectAs<Tag>(1)->value, 1);
  EXPECT_EQ(list.ObjectAs<Tag>(2)->value, 3);
}

TEST(StringList, CaseSensitiveLists) {
  StringList list(true, StringList::Dupes::Ignore, true);
  list.Add("a");
  list.Add("A");
  EXPECT_EQ(list.Count(), 2);
  // By character code 'A' comes before 'a', so it takes position 0 although it was added second.
  EXPECT_EQ(list.IndexOf("A"), 0);
}

TEST(StringList, UnsortedEditing) {
  StringList list;
  list.Add("one=1");
  list.Add("two=2");
  list.Insert(0, "zero=0");
  list.Add("plain");
  EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"zero=0", "one=1", "two=2", "plain"}));
  EXPECT_EQ(list.IndexOfName("TWO"), 2);
  EXPECT_EQ(list.Value("one"), "1");
  EXPECT_EQ(list.Name(3), "");
  EXPECT_EQ(list.IndexOfName("plain"), -1);  // no separator, no name
  // Move takes the item out first and then puts it at the target, so "zero=0" ends at index 3 and
  // the rest shift down.
  list.Move(0, 3);
  EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"one=1", "two=2", "plain", "zero=0"}));
  list.Exchange(0, 1);
  list.Delete(2);
  EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"two=2", "one=1", "zero=0"}));
  list.SetSorted(true);
  EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"one=1", "two=2", "zero=0"}));
  // Turning sorting off keeps the current order, but Add appends again: "a=0" lands last instead
  // of first.
  list.SetSorted(false);
  list.Add("a=0");
  EXPECT_EQ(list[3], "a=0");
}

TEST(StringList, CustomSortIsStableAndSeesOriginalPositions) {
  StringList list;
  for (const char* s : {"General", "fltsim.1", "fltsim.0", "Extra", "fltsim.1"}) list.Add(s);
  list.SetObject(1, std::make_unique<Tag>(11));
  list.SetObject(4, std::make_unique<Tag>(44));
  // The keys are 9999, 1, 0, 10002 and 1. They are read from the list by index during the sort, so
  // items must stay where they are until every comparison is done.
  auto key = [&](int i) { return list[i].rfind("fltsim.", 0) == 0 ? list[i][7] - '0' : 9999 + i; };
  list.CustomSort([&](int a, int b) { return key(a) - key(b); });
  EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"fltsim.0", "fltsim.1", "fltsim.1", "General", "Extra"}));
  EXPECT_EQ(list.ObjectAs<Tag>(1)->value, 11);
  EXPECT_EQ(list.ObjectAs<Tag>(2)->value, 44);
}

TEST(StringList, ObjectsAreOwned) {
  int freed = 0;
  {
    StringList list;
    list.Add("a", std::make_unique<Tag>(1, &freed));
    list.Add("b", std::make_unique<Tag>(2, &freed));
    list.Delete(0);
    EXPECT_EQ(freed, 1);
    // TakeObject hands the object to the caller. The final count of 2, not 3, shows that the list
    // did not free it again.
    auto taken = list.TakeObject(0);
    EXPECT_EQ(static_cast<Tag*>(taken.get())->value, 2);
  }
  EXPECT_EQ(freed, 2);
}

// Many items through every path of the chunked storage, checked against a
// plain sorted vector.
TEST(StringList, LargeListsStayInOrder) {
  // The fixed seed gives the same sequence on every run, so a failure can be repeated.
  std::mt19937 rng(7);
  StringList list(true, StringList::Dupes::Ignore);
  std::vector<std::string> model;
  for (int i = 0; i < 20000; ++i) {
    // 20000 draws from 15000 numbers are bound to repeat, so the duplicate path is used as well.
    std::string s = "title " + std::to_string(rng() % 15000);
    list.Add(s);
    if (std::find(model.begin(), model.end(), s) == model.end()) model.push_back(s);
  }
  for (int i = 0; i < 3000; ++i) {
    const int at = static_cast<int>(rng() % static_cast<unsigned>(list.Count()));
    // The model goes first, because list[at] names another item once the deletion is done.
    model.erase(std::find(model.begin(), model.end(), list[at]));
    list.Delete(at);
  }
  // The titles hold no capitals, so plain byte order agrees with the list's order. It is text
  // order: "title 10" comes before "title 9".
  std::sort(model.begin(), model.end(), [](const std::string& a, const std::string& b) { return a < b; });
  ASSERT_EQ(list.ToVector(), model);
  for (int i = 0; i < list.Count(); i += 97) EXPECT_EQ(list.IndexOf(model[static_cast<std::size_t>(i)]), i);
  for (int i = list.Count() - 1; i >= 0; i -= 89) EXPECT_EQ(list[i], model[static_cast<std::size_t>(i)]);
}

}  // namespace
}  // namespace fk
