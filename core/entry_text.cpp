// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_text.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <ostream>
#include <stdexcept>

namespace trackloom {

namespace {

constexpr std::size_t pointerSize = sizeof(char*);
constexpr std::size_t sizeBytes = 7;

} // namespace

EntryText& EntryText::operator=(const EntryText& other) {
    if (this != &other) {
        *this = EntryText(other);
    }
    return *this;
}

EntryText& EntryText::operator=(EntryText&& other) noexcept {
    if (this != &other) {
        if (isOnHeap()) {
            release();
        }
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        other.setInlineSize(0);
    }
    return *this;
}

// The text may lie inside this one, so the new text is complete before the old one goes.
EntryText& EntryText::operator=(std::string_view text) {
    return *this = EntryText(text);
}

std::size_t EntryText::heapSize() const noexcept {
    std::size_t size = 0;
    for (std::size_t i = sizeBytes; i-- > 0;) {
        size = size << 8 | static_cast<unsigned char>(bytes_[pointerSize + i]);
    }
    return size;
}

char* EntryText::heapText() const noexcept {
    char* text = nullptr;
    std::memcpy(&text, bytes_, pointerSize);
    return text;
}

// Only the text goes on the heap: its size stays here, in the bytes the pointer leaves free.
void EntryText::allocate(std::string_view text) {
    if (static_cast<std::uint64_t>(text.size()) >> (8 * sizeBytes) != 0) {
        throw std::length_error("text too long");
    }
    char* block = static_cast<char*>(::operator new(text.size()));
    std::memcpy(block, text.data(), text.size());
    std::memcpy(bytes_, &block, pointerSize);
    for (std::size_t i = 0, size = text.size(); i < sizeBytes; ++i, size >>= 8) {
        bytes_[pointerSize + i] = static_cast<char>(size & 0xff);
    }
    bytes_[inlineCapacity] = static_cast<char>(onHeap);
}

void EntryText::release() noexcept {
    ::operator delete(heapText());
    setInlineSize(0);
}

std::ostream& operator<<(std::ostream& out, const EntryText& text) {
    return out << text.view();
}

} // namespace trackloom
