/*
 * Holds an ordered list of texts with owned objects as a row of chunks, with a Fenwick tree over
 * the chunk sizes that turns an index into a chunk and an offset. Access by index goes through At
 * and Locate, which remembers the last chunk it found; single insertions pass through InsertAt and
 * InsertInChunk, and sorts take the items out with TakeAll and put them back with PutAll. A change
 * to the chunk sizes must update the tree and forget the remembered chunk, and no chunk may stay
 * empty. Look-ups in a sorted list rely on the items being in Compare order.
 */
#include "common/string_list.h"

#include <algorithm>
#include <cassert>
#include <numeric>

#include "common/text.h"

namespace fk {
namespace {
constexpr std::size_t kMaxChunk = 512;   // a chunk this full is split in two
constexpr std::size_t kFillChunk = 256;  // chunk size when the list is rebuilt
}  // namespace

StringList::StringList(bool sorted, Dupes dupes, bool case_sensitive)
    : sorted_(sorted), dupes_(dupes), case_sensitive_(case_sensitive) {}

StringList::StringList(StringList&&) noexcept = default;
StringList& StringList::operator=(StringList&&) noexcept = default;
StringList::~StringList() = default;

int StringList::Compare(std::string_view a, std::string_view b) const {
  return case_sensitive_ ? CompareStr(a, b) : CompareText(a, b);
}

// Builds the tree in one pass, each node handing its sum to its parent; i & (~i + 1) is the lowest
// set bit of i. Chunks of 5, 7 and 4 items give tree_[1] = 5, tree_[2] = 12 and tree_[3] = 4.
// Needed whenever a chunk is added or removed, because the later chunks change position.
void StringList::RebuildCounts() {
  const std::size_t n = chunks_.size();
  tree_.assign(n + 1, 0);
  for (std::size_t i = 1; i <= n; ++i) {
    tree_[i] += static_cast<int>(chunks_[i - 1].size());
    const std::size_t parent = i + (i & (~i + 1));
    if (parent <= n) tree_[parent] += tree_[i];
  }
  cursor_first_ = -1;
}

void StringList::AddToCount(std::size_t chunk, int delta) {
  for (std::size_t i = chunk + 1; i < tree_.size(); i += i & (~i + 1)) tree_[i] += delta;
  // The first index of later chunks has shifted, so the remembered one may be wrong.
  cursor_first_ = -1;
}

int StringList::Before(std::size_t chunk) const {
  int sum = 0;
  for (std::size_t i = chunk; i > 0; i -= i & (~i + 1)) sum += tree_[i];
  return sum;
}

// Walks down the tree from the largest power of two, skipping nodes that end at or before index.
// With chunks of 5, 7 and 4 items, index 13 skips 12 items and lands in chunk 2 with first = 12.
// The index must be below count_, otherwise the result lies past the last chunk. This const method
// writes the cursor, so even plain reads need a lock when threads share a list.
std::size_t StringList::Locate(int index, int& first) const {
  if (cursor_first_ >= 0 && cursor_chunk_ < chunks_.size() && index >= cursor_first_ &&
      index < cursor_first_ + static_cast<int>(chunks_[cursor_chunk_].size())) {
    first = cursor_first_;
    return cursor_chunk_;
  }
  const std::size_t n = chunks_.size();
  std::size_t step = 1;
  while (step * 2 <= n) step *= 2;
  std::size_t pos = 0;
  int rest = index;
  for (; step; step /= 2) {
    if (pos + step <= n && tree_[pos + step] <= rest) {
      pos += step;
      rest -= tree_[pos];
    }
  }
  first = index - rest;
  cursor_chunk_ = pos;
  cursor_first_ = first;
  return pos;
}

StringList::Item& StringList::At(int index) {
  assert(index >= 0 && index < count_);
  int first;
  const std::size_t c = Locate(index, first);
  return chunks_[c][static_cast<std::size_t>(index - first)];
}

const StringList::Item& StringList::At(int index) const {
  assert(index >= 0 && index < count_);
  int first;
  const std::size_t c = Locate(index, first);
  return chunks_[c][static_cast<std::size_t>(index - first)];
}

const std::string& StringList::operator[](int index) const { return At(index).text; }

void StringList::SetString(int index, std::string text) { At(index).text = std::move(text); }

ListObject* StringList::Object(int index) const { return At(index).object.get(); }

void StringList::SetObject(int index, std::unique_ptr<ListObject> object) {
  At(index).object = std::move(object);
}

std::unique_ptr<ListObject> StringList::TakeObject(int index) { return std::move(At(index).object); }

void StringList::InsertInChunk(std::size_t chunk, std::size_t offset, Item item) {
  Chunk& c = chunks_[chunk];
  c.insert(c.begin() + static_cast<std::ptrdiff_t>(offset), std::move(item));
  ++count_;
  if (c.size() <= kMaxChunk) {
    AddToCount(chunk, 1);
    return;
  }
  // A chunk reaching 513 items keeps 256 and passes 257 to a new chunk behind it. Items own their
  // objects and can't be copied, hence the move iterators; resize then drops the emptied slots.
  Chunk tail(std::make_move_iterator(c.begin() + static_cast<std::ptrdiff_t>(c.size() / 2)),
             std::make_move_iterator(c.end()));
  c.resize(c.size() / 2);
  // This may reallocate chunks_, so the reference c must not be used afterwards.
  chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(chunk) + 1, std::move(tail));
  RebuildCounts();
}

void StringList::InsertAt(int index, Item item) {
  // Appending opens a new chunk once the last one holds 256 items, so a list built by appending
  // never splits and its chunks keep room for later insertions.
  if (chunks_.empty() || (index == count_ && chunks_.back().size() >= kFillChunk)) {
    chunks_.emplace_back();
    chunks_.back().reserve(kFillChunk);
    chunks_.back().push_back(std::move(item));
    ++count_;
    RebuildCounts();
    return;
  }
  // The end position belongs to no chunk, so it must not reach Locate.
  if (index == count_) {
    InsertInChunk(chunks_.size() - 1, chunks_.back().size(), std::move(item));
    return;
  }
  int first;
  const std::size_t c = Locate(index, first);
  InsertInChunk(c, static_cast<std::size_t>(index - first), std::move(item));
}

// Searches the last items of the chunks first, then inside the one chunk found. For a, b, b, c and
// the text b, the lower bound is 1 and the upper bound 3. An empty list gives 0, and a text behind
// all items gives count_. Calling back() on a chunk is valid only because empty chunks are
// removed.
int StringList::Bound(std::string_view text, bool upper) const {
  auto before = [&](const std::string& item) {
    const int c = Compare(item, text);
    return upper ? c <= 0 : c < 0;
  };
  // The first chunk whose last item does not come before text.
  std::size_t lo = 0, hi = chunks_.size();
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    if (before(chunks_[mid].back().text)) lo = mid + 1;
    else hi = mid;
  }
  if (lo == chunks_.size()) return count_;
  const Chunk& c = chunks_[lo];
  std::size_t a = 0, b = c.size();
  while (a < b) {
    const std::size_t mid = (a + b) / 2;
    if (before(c[mid].text)) a = mid + 1;
    else b = mid;
  }
  return Before(lo) + static_cast<int>(a);
}

bool StringList::Find(std::string_view text, int& index) const {
  index = Bound(text, false);
  // Bound may return count_, so the range test has to come before At.
  return index < count_ && Compare(At(index).text, text) == 0;
}

int StringList::Add(std::string text, std::unique_ptr<ListObject> object) {
  if (!sorted_) {
    InsertAt(count_, Item{std::move(text), std::move(object)});
    return count_ - 1;
  }
  int index;
  if (dupes_ == Dupes::Ignore && Find(text, index)) return index;
  // The upper bound puts the new item behind its equals, which keeps equal items in order of
  // arrival.
  index = Bound(text, true);
  InsertAt(index, Item{std::move(text), std::move(object)});
  return index;
}

void StringList::Insert(int index, std::string text, std::unique_ptr<ListObject> object) {
  assert(index >= 0 && index <= count_);
  InsertAt(index, Item{std::move(text), std::move(object)});
}

void StringList::Delete(int index) {
  assert(index >= 0 && index < count_);
  int first;
  const std::size_t c = Locate(index, first);
  Chunk& chunk = chunks_[c];
  chunk.erase(chunk.begin() + (index - first));
  --count_;
  if (chunk.empty()) {
    chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(c));
    RebuildCounts();
  } else {
    AddToCount(c, -1);
  }
}

void StringList::Clear() {
  chunks_.clear();
  tree_.clear();
  count_ = 0;
  cursor_first_ = -1;
}

// The target counts positions after the removal: moving 0 to 2 in a, b, c, d gives b, c, a, d. The
// item is taken out first because Delete destroys its slot.
void StringList::Move(int from, int to) {
  if (from == to) return;
  Item item = std::move(At(from));
  Delete(from);
  InsertAt(to, std::move(item));
}

void StringList::Exchange(int a, int b) {
  if (a == b) return;
  std::swap(At(a), At(b));
}

int StringList::IndexOf(std::string_view text) const {
  if (sorted_) {
    int index;
    return Find(text, index) ? index : -1;
  }
  int index = 0;
  for (const Chunk& c : chunks_)
    for (const Item& item : c) {
      if (Compare(item.text, text) == 0) return index;
      ++index;
    }
  return -1;
}

std::string StringList::Name(int index) const {
  const std::string& s = At(index).text;
  const std::size_t p = s.find(separator_);
  return p == std::string::npos ? std::string() : s.substr(0, p);
}

std::string StringList::ValueFromIndex(int index) const {
  const std::string& s = At(index).text;
  const std::size_t p = s.find(separator_);
  return p == std::string::npos ? std::string() : s.substr(p + 1);
}

// Scans from the front even when sorted, because the order covers the whole text: "a b=1" sorts
// before "a=1" although the name "a" comes before "a b". Items without a separator never match.
int StringList::IndexOfName(std::string_view name) const {
  int index = 0;
  for (const Chunk& c : chunks_)
    for (const Item& item : c) {
      const std::size_t p = item.text.find(separator_);
      if (p != std::string::npos && Compare(std::string_view(item.text).substr(0, p), name) == 0)
        return index;
      ++index;
    }
  return -1;
}

std::string StringList::Value(std::string_view name) const {
  const int i = IndexOfName(name);
  return i < 0 ? std::string() : ValueFromIndex(i);
}

std::vector<StringList::Item> StringList::TakeAll() {
  std::vector<Item> all;
  all.reserve(static_cast<std::size_t>(count_));
  for (Chunk& c : chunks_)
    for (Item& item : c) all.push_back(std::move(item));
  Clear();
  return all;
}

void StringList::PutAll(std::vector<Item> items) {
  Clear();
  for (std::size_t i = 0; i < items.size(); i += kFillChunk) {
    const std::size_t end = std::min(items.size(), i + kFillChunk);
    Chunk c;
    c.reserve(kFillChunk);
    for (std::size_t k = i; k < end; ++k) c.push_back(std::move(items[k]));
    chunks_.push_back(std::move(c));
  }
  // The items were moved out one by one, so the vector still has its full size here.
  count_ = static_cast<int>(items.size());
  RebuildCounts();
}

void StringList::Sort() {
  std::vector<Item> all = TakeAll();
  std::stable_sort(all.begin(), all.end(),
                   [this](const Item& a, const Item& b) { return Compare(a.text, b.text) < 0; });
  PutAll(std::move(all));
}

// Sorts positions while the list is still intact, so compare can read the items by index; it must
// not change the list. For c, a, b the order becomes 1, 2, 0.
void StringList::CustomSort(const std::function<int(int, int)>& compare) {
  std::vector<int> order(static_cast<std::size_t>(count_));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(a, b) < 0; });
  std::vector<Item> all = TakeAll();
  std::vector<Item> sorted;
  sorted.reserve(all.size());
  for (int i : order) sorted.push_back(std::move(all[static_cast<std::size_t>(i)]));
  PutAll(std::move(sorted));
}

void StringList::SetSorted(bool sorted) {
  if (sorted && !sorted_) Sort();
  sorted_ = sorted;
}

void StringList::SetCaseSensitive(bool case_sensitive) {
  if (case_sensitive == case_sensitive_) return;
  case_sensitive_ = case_sensitive;
  // The new comparison has to be set before this sort, since Bound would miss items left in the
  // old order.
  if (sorted_) Sort();
}

// The text must not point into this list, since Clear frees the items before the text is read.
// Items go through Add, so a sorted list orders them and applies its duplicate rule.
void StringList::SetDelimitedText(std::string_view text, char delimiter) {
  Clear();
  for (std::string& item : SplitCommaText(text, delimiter)) Add(std::move(item));
}

std::vector<std::string> StringList::ToVector() const {
  std::vector<std::string> out;
  out.reserve(static_cast<std::size_t>(count_));
  for (const Chunk& c : chunks_)
    for (const Item& item : c) out.push_back(item.text);
  return out;
}

}  // namespace fk
