#pragma once
// The ordered string list the tools lean on: items in order, each a text
// with an optional owned object; sorted or unsorted; duplicates ignored or
// accepted; "name=value" items; comma text.
//
// Items are kept in chunks with a running count per chunk, so a sorted
// insert, a look-up and an access by index each take logarithmic time
// (plus a bounded move inside one chunk) however long the list grows.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fk {

// Base of the objects attached to list items; the list owns and frees them.
class ListObject {
 public:
  virtual ~ListObject() = default;
};

class StringList {
 public:
  enum class Dupes { Ignore, Accept };

  StringList() = default;
  StringList(bool sorted, Dupes dupes, bool case_sensitive = false);
  StringList(StringList&&) noexcept;
  StringList& operator=(StringList&&) noexcept;
  ~StringList();

  int Count() const { return count_; }
  bool Empty() const { return count_ == 0; }
  const std::string& operator[](int index) const;
  const std::string& Strings(int index) const { return (*this)[index]; }
  // Replaces the text of an item in place (the caller keeps a sorted list in order).
  void SetString(int index, std::string text);
  ListObject* Object(int index) const;
  template <class T>
  T* ObjectAs(int index) const {
    return static_cast<T*>(Object(index));
  }
  void SetObject(int index, std::unique_ptr<ListObject> object);
  std::unique_ptr<ListObject> TakeObject(int index);

  // Sorted: inserted at its place (behind equal items), or not at all when
  // duplicates are ignored and an equal item exists, whose index is then
  // returned (the object is freed). Unsorted: appended.
  int Add(std::string text, std::unique_ptr<ListObject> object = nullptr);
  // Unsorted lists only.
  void Insert(int index, std::string text, std::unique_ptr<ListObject> object = nullptr);
  void Delete(int index);
  void Clear();
  // Moves an item (with its object) so that it ends at index `to`.
  void Move(int from, int to);
  void Exchange(int a, int b);

  // The first item equal to text (by the list's comparison); -1 when none.
  int IndexOf(std::string_view text) const;
  // Sorted lists: whether an equal item exists; index is the first equal
  // item or the place where text would be inserted.
  bool Find(std::string_view text, int& index) const;

  char NameValueSeparator() const { return separator_; }
  void SetNameValueSeparator(char c) { separator_ = c; }
  // The text before the first separator; "" when there is none.
  std::string Name(int index) const;
  // The text after the first separator; "" when there is none.
  std::string ValueFromIndex(int index) const;
  // The first item whose name equals name (by the list's comparison); -1 when none.
  int IndexOfName(std::string_view name) const;
  std::string Value(std::string_view name) const;

  bool Sorted() const { return sorted_; }
  // Switching on sorts the items (stably); switching off keeps their order.
  void SetSorted(bool sorted);
  bool CaseSensitive() const { return case_sensitive_; }
  void SetCaseSensitive(bool case_sensitive);
  Dupes Duplicates() const { return dupes_; }
  void SetDuplicates(Dupes dupes) { dupes_ = dupes; }

  // Stable sort by the list's comparison.
  void Sort();
  // Stable sort by compare(a, b) < 0, where a and b are the positions the
  // items held before the sort.
  void CustomSort(const std::function<int(int a, int b)>& compare);

  int Compare(std::string_view a, std::string_view b) const;

  // Replaces the items by those of a delimited text (see SplitCommaText).
  void SetDelimitedText(std::string_view text, char delimiter = ',');
  void SetCommaText(std::string_view text) { SetDelimitedText(text, ','); }
  std::vector<std::string> ToVector() const;

 private:
  struct Item {
    std::string text;
    std::unique_ptr<ListObject> object;
  };
  using Chunk = std::vector<Item>;

  Item& At(int index);
  const Item& At(int index) const;
  // Chunk holding index, and the index of that chunk's first item.
  std::size_t Locate(int index, int& first) const;
  void InsertAt(int index, Item item);
  void InsertInChunk(std::size_t chunk, std::size_t offset, Item item);
  void RebuildCounts();
  void AddToCount(std::size_t chunk, int delta);
  int Before(std::size_t chunk) const;  // items in the chunks before chunk
  std::vector<Item> TakeAll();
  void PutAll(std::vector<Item> items);
  // Sorted look-up: first item not less than text (or greater, for upper).
  int Bound(std::string_view text, bool upper) const;

  std::vector<Chunk> chunks_;
  std::vector<int> tree_;  // Fenwick tree of chunk sizes
  int count_ = 0;
  bool sorted_ = false;
  Dupes dupes_ = Dupes::Accept;
  bool case_sensitive_ = false;
  char separator_ = '=';
  mutable std::size_t cursor_chunk_ = 0;  // last chunk located, for sequential access
  mutable int cursor_first_ = -1;
};

}  // namespace fk
