// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <concepts>
#include <cstddef>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

namespace trackloom {

// One text of an entry or of an attribute list's row, as bytes. The list holds three of these
// for every entry, so a text is half the size of a std::string: up to 15 bytes live inside it,
// longer texts in one block of their own. It reads like a std::string_view and converts to
// std::string wherever one is wanted.
class EntryText {
  public:
    // A text up to this size lives inside the object.
    static constexpr std::size_t inlineCapacity = 15;

    EntryText() noexcept { setInlineSize(0); }
    EntryText(std::string_view text) {
        if (text.size() <= inlineCapacity) {
            copyInline(text);
        } else {
            allocate(text);
        }
    }
    EntryText(const char* text) : EntryText(std::string_view(text)) {}
    EntryText(const std::string& text) : EntryText(std::string_view(text)) {}
    EntryText(const EntryText& other) : EntryText(other.view()) {}
    EntryText(EntryText&& other) noexcept {
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        other.setInlineSize(0);
    }
    ~EntryText() {
        if (isOnHeap()) {
            release();
        }
    }

    EntryText& operator=(const EntryText& other);
    EntryText& operator=(EntryText&& other) noexcept;
    EntryText& operator=(std::string_view text);
    EntryText& operator=(const char* text) { return *this = std::string_view(text); }
    EntryText& operator=(const std::string& text) { return *this = std::string_view(text); }

    std::size_t size() const noexcept { return isOnHeap() ? heapSize() : inlineCapacity - tag(); }
    bool empty() const noexcept { return size() == 0; }
    const char* data() const noexcept { return isOnHeap() ? heapText() : bytes_; }
    const char* begin() const noexcept { return data(); }
    const char* end() const noexcept { return data() + size(); }
    char front() const noexcept { return *data(); }
    char back() const noexcept { return data()[size() - 1]; }

    std::string_view view() const noexcept { return {data(), size()}; }
    operator std::string_view() const noexcept { return view(); }
    operator std::string() const { return std::string(view()); }

    friend bool operator==(const EntryText& a, const EntryText& b) noexcept {
        return a.view() == b.view();
    }
    template <class Text>
    requires std::convertible_to<const Text&, std::string_view>
    friend bool operator==(const EntryText& a, const Text& b) noexcept {
        return a.view() == std::string_view(b);
    }

  private:
    static constexpr unsigned char onHeap = 0xff;

    // Inline, the last byte holds the unused room. On the heap it holds onHeap, the first eight
    // bytes point at the text and the seven between hold its size, lowest byte first.
    unsigned char tag() const noexcept {
        return static_cast<unsigned char>(bytes_[inlineCapacity]);
    }
    bool isOnHeap() const noexcept { return tag() == onHeap; }
    char* heapText() const noexcept;
    std::size_t heapSize() const noexcept;
    void setInlineSize(std::size_t size) noexcept {
        bytes_[inlineCapacity] = static_cast<char>(inlineCapacity - size);
    }
    // Tables are built from millions of short texts: copy them without a call into the library,
    // as two overlapping words, so no byte outside the text is read.
    void copyInline(std::string_view text) noexcept {
        const char* from = text.data();
        const std::size_t size = text.size();
        if (size >= 8) {
            std::memcpy(bytes_, from, 8);
            std::memcpy(bytes_ + size - 8, from + size - 8, 8);
        } else if (size >= 4) {
            std::memcpy(bytes_, from, 4);
            std::memcpy(bytes_ + size - 4, from + size - 4, 4);
        } else if (size >= 2) {
            std::memcpy(bytes_, from, 2);
            std::memcpy(bytes_ + size - 2, from + size - 2, 2);
        } else if (size == 1) {
            bytes_[0] = from[0];
        }
        setInlineSize(size);
    }
    void allocate(std::string_view text);
    void release() noexcept;

    alignas(char*) char bytes_[inlineCapacity + 1];
};

std::ostream& operator<<(std::ostream& out, const EntryText& text);

} // namespace trackloom
