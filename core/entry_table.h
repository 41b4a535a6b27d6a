// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "growing_block.h"
#include "inf_entry.h"
#include "raw_lines.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

namespace trackloom {

// The attribute table's entries in file order. An entry read from a file is no more than the
// place of its line in the file's bytes, which the table shares with the raw lines: a table of
// millions of lines costs eight bytes an entry beside the file. An entry that is edited or
// added holds its own texts. Copies of the table share the bytes, so a copy stays whole after
// the next read. Reading an entry gives an infEntry that owns copies of its texts.
class EntryTable {
  public:
    class const_iterator;
    using iterator = const_iterator;
    using value_type = infEntry;
    using size_type = std::size_t;

    EntryTable() = default;
    // One entry for each labelled line, in file order.
    explicit EntryTable(const RawLines& lines);
    EntryTable(std::initializer_list<infEntry> entries);
    EntryTable(const EntryTable& other);
    EntryTable(EntryTable&& other) noexcept;
    EntryTable& operator=(const EntryTable& other);
    EntryTable& operator=(EntryTable&& other) noexcept;
    ~EntryTable();

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const infEntry operator[](std::size_t index) const;
    const infEntry front() const { return (*this)[0]; }
    const infEntry back() const { return (*this)[size_ - 1]; }
    const_iterator begin() const;
    const_iterator end() const;

    // The texts of an entry as views, valid until the table changes.
    LineParts parts(std::size_t index) const;
    std::string_view label(std::size_t index) const;
    // At least the bytes of all texts together: the file's bytes, where the texts of the entries
    // read from it lie apart from each other, plus the texts the entries hold themselves.
    std::size_t textBytesBound() const;

    void clear();
    void push_back(const infEntry& entry);
    void setLabel(std::size_t index, std::string_view label);
    void setValue(std::size_t index, std::string_view value);
    void erase(std::size_t index);

    friend bool operator==(const EntryTable& a, const EntryTable& b);

  private:
    // A slot holds the offset of its line shifted left by one, or the address of an entry of
    // its own with the lowest bit set.
    using Slot = std::uintptr_t;

    static bool ownsEntry(Slot slot) { return (slot & 1) != 0; }
    static infEntry* ownEntry(Slot slot) { return reinterpret_cast<infEntry*>(slot & ~Slot(1)); }
    const char* lineAt(Slot slot) const { return bytes_->data() + (slot >> 1); }
    Slot* slotData() const { return static_cast<Slot*>(block_.data()); }
    std::size_t capacity() const { return block_.capacity() / sizeof(Slot); }
    infEntry& ownedAt(std::size_t index);
    void append(Slot slot);
    void grow();
    void release() noexcept;

    std::shared_ptr<const FileBytes> bytes_;
    // Grows as entries come, so lines without an entry cost nothing and no guess of the count
    // is ever too large.
    GrowingBlock block_;
    std::size_t size_ = 0;
    // How many slots hold an entry of their own: a table read from a file has none to free.
    std::size_t ownedCount_ = 0;
};

class EntryTable::const_iterator {
  public:
    using iterator_category = std::input_iterator_tag;
    using value_type = infEntry;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = const infEntry;

    const_iterator() = default;
    const_iterator(const EntryTable* table, std::size_t index) : table_(table), index_(index) {}
    const infEntry operator*() const { return (*table_)[index_]; }
    const_iterator& operator++() {
        ++index_;
        return *this;
    }
    const_iterator operator++(int) {
        const_iterator before = *this;
        ++index_;
        return before;
    }
    bool operator==(const const_iterator& other) const { return index_ == other.index_; }

  private:
    const EntryTable* table_ = nullptr;
    std::size_t index_ = 0;
};

inline EntryTable::const_iterator EntryTable::begin() const {
    return {this, 0};
}
inline EntryTable::const_iterator EntryTable::end() const {
    return {this, size_};
}

} // namespace trackloom
