#include "entry_text.h"

#include <cstring>
#include <new>
#include <ostream>
#include <utility>

namespace trackloom {

namespace {

constexpr std::size_t headerSize = sizeof(std::size_t);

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
    std::memcpy(&size, heapBlock(), headerSize);
    return size;
}

const char* EntryText::heapText() const noexcept {
    return heapBlock() + headerSize;
}

char* EntryText::heapBlock() const noexcept {
    char* block = nullptr;
    std::memcpy(&block, bytes_, sizeof block);
    return block;
}

void EntryText::allocate(std::string_view text) {
    char* block = static_cast<char*>(::operator new(headerSize + text.size()));
    const std::size_t size = text.size();
    std::memcpy(block, &size, headerSize);
    std::memcpy(block + headerSize, text.data(), size);
    std::memcpy(bytes_, &block, sizeof block);
    bytes_[inlineCapacity] = static_cast<char>(onHeap);
}

void EntryText::release() noexcept {
    ::operator delete(heapBlock());
    setInlineSize(0);
}

std::ostream& operator<<(std::ostream& out, const EntryText& text) {
    return out << text.view();
}

} // namespace trackloom
