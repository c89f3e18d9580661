#pragma once
// A record row as callers read it: a view of values that live in their table's shared text
// buffer (or, for a few small tables and for rows being built, in a list of strings). Reading a
// row copies nothing; a value is a `CellView`, which reads like the text it is.

#include <cstdint>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace scx {

// The owning form of a row: what a caller builds to add it, or copies out to change it.
using RowValues = std::vector<std::string>;

// One value of a row. It is a std::string_view of text that ends in a zero byte (so c_str()
// serves), and turns into a std::string wherever one is asked for.
class CellView : public std::string_view {
public:
    constexpr CellView() noexcept : std::string_view("", 0) {}
    CellView(const CellView&) = default;
    // Assigning to a value a row handed out would change nothing: only named cells take values.
    CellView& operator=(const CellView&) & = default;
    CellView& operator=(const CellView&) && = delete;

    // A string literal, which lives as long as the program ("-" in `ok ? row[k] : "-"`).
    template <size_t N>
    constexpr CellView(const char (&literal)[N]) noexcept : std::string_view(literal) {}

    const char* c_str() const noexcept { return data(); }
    operator std::string() const { return std::string(data(), size()); }
    std::string str() const { return std::string(data(), size()); }
    // As std::string::substr gives it (a new text).
    std::string substr(size_type pos = 0, size_type count = npos) const {
        return std::string(std::string_view::substr(pos, count));
    }

private:
    friend class Row;
    constexpr CellView(const char* text, size_t size) noexcept : std::string_view(text, size) {}
};

// std::string + CellView and the other mixes, as they read with two strings.
inline std::string operator+(std::string left, const CellView& right) { return left.append(right); }
inline std::string operator+(const CellView& left, std::string_view right) {
    std::string text(left);
    return text.append(right);
}
inline std::string operator+(const CellView& left, const char* right) { return left + std::string_view(right); }
inline std::string operator+(const CellView& left, const std::string& right) {
    return left + std::string_view(right);
}

// A row's values, read in place. GetRow hands out a pointer to one that lives as long as the
// row's place in its table (until rows are added, deleted or reordered); its values live until
// the table is cleared or destroyed. A Row may also view a RowValues list the caller keeps.
class Row {
public:
    using value_type = CellView;
    using size_type = size_t;

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = CellView;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = CellView;

        const_iterator() = default;
        CellView operator*() const { return (*row_)[index_]; }
        CellView operator[](difference_type n) const { return (*row_)[index_ + n]; }
        const_iterator& operator++() { ++index_; return *this; }
        const_iterator operator++(int) { auto old = *this; ++index_; return old; }
        const_iterator& operator--() { --index_; return *this; }
        const_iterator operator--(int) { auto old = *this; --index_; return old; }
        const_iterator& operator+=(difference_type n) { index_ += n; return *this; }
        const_iterator& operator-=(difference_type n) { index_ -= n; return *this; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.index_ == b.index_; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.index_ <=> b.index_; }

    private:
        friend class Row;
        const_iterator(const Row* row, size_t index) : row_(row), index_(index) {}
        const Row* row_ = nullptr;
        size_t index_ = 0;
    };
    using iterator = const_iterator;

    Row() = default;
    // A view of the caller's list, which must outlive it (so never of a temporary).
    Row(const RowValues& values) : strings_(values.data()), count_(static_cast<uint32_t>(values.size())) {}
    Row(RowValues&&) = delete;

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    CellView operator[](size_t i) const {
        if (!inBuffer_) return CellView(strings_[i].data(), strings_[i].size());
        const uint32_t* ends = reinterpret_cast<const uint32_t*>(block_);
        uint32_t start = i ? ends[i - 1] + 1 : 0;
        return CellView(Text() + start, ends[i] - start);
    }
    CellView at(size_t i) const {
        if (i >= count_) throw std::out_of_range("Row::at");
        return (*this)[i];
    }
    CellView front() const { return (*this)[0]; }
    CellView back() const { return (*this)[count_ - 1]; }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, count_); }

    // The bytes of the values with one more for each: the size of the values joined by TAB, with
    // a line end.
    size_t JoinedBytes() const {
        if (!inBuffer_) {
            size_t bytes = 0;
            for (size_t i = 0; i < count_; ++i) bytes += strings_[i].size() + 1;
            return bytes;
        }
        return count_ ? reinterpret_cast<const uint32_t*>(block_)[count_ - 1] + size_t{1} : 0;
    }

    // The values as an owning list, to change and add again.
    RowValues Values() const { return RowValues(begin(), end()); }

    friend bool operator==(const Row& a, const Row& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) return false;
        return true;
    }

private:
    friend class RowBuffer;
    // A row laid out by RowBuffer: `count` end offsets (uint32), then the values, each followed by
    // a zero byte.
    Row(const char* block, uint32_t count) : block_(block), count_(count), inBuffer_(true) {}
    const char* Text() const { return block_ + sizeof(uint32_t) * count_; }

    union {
        const char* block_;
        const std::string* strings_ = nullptr;
    };
    uint32_t count_ = 0;
    bool inBuffer_ = false;
};

// The shared text buffer of a table: rows are written once into large blocks that never move, so
// a Row or a CellView stays valid while rows are added, changed or deleted.
class RowBuffer {
public:
    RowBuffer() = default;
    RowBuffer(const RowBuffer&) = delete;
    RowBuffer& operator=(const RowBuffer&) = delete;
    RowBuffer(RowBuffer&& other) noexcept { *this = std::move(other); }
    RowBuffer& operator=(RowBuffer&& other) noexcept {
        blocks_ = std::move(other.blocks_);
        next_ = std::exchange(other.next_, nullptr);
        left_ = std::exchange(other.left_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
        return *this;
    }

    // A copy of the values.
    Row Add(const Row& values);
    // A copy of `row` with value `column` replaced.
    Row AddChanged(const Row& row, size_t column, std::string_view value);
    // Writes `value` over value `column` of `row`, a row this buffer holds, when both have the same
    // size (a count that keeps its number of digits); false, writing nothing, otherwise.
    bool Overwrite(const Row& row, size_t column, std::string_view value);
    // The values of `text` split as SplitFields splits it (an empty value reads as "-"), when
    // there are `expected` of them (any number for SIZE_MAX); false, writing nothing, otherwise.
    bool AddSplit(std::string_view text, std::string_view separator, size_t expected, Row& row);

    void Clear();
    // Bytes of the blocks held (rows replaced or deleted since the last Clear included).
    size_t Capacity() const { return capacity_; }

private:
    // Lays out `count` values of `bytes` bytes in all, which `forEach(sink)` hands to `sink` in order.
    template <typename ForEach>
    Row Write(size_t count, size_t bytes, const ForEach& forEach);
    char* Allocate(size_t bytes);

    struct FreeBlock {
        size_t size = 0;
        void operator()(char* block) const noexcept;
    };
    std::vector<std::unique_ptr<char[], FreeBlock>> blocks_;
    char* next_ = nullptr;
    size_t left_ = 0;
    size_t capacity_ = 0;
};

}  // namespace scx
