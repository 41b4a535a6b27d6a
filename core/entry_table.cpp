// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_table.h"

#include <algorithm>
#include <utility>

namespace trackloom {

// Each constructor that fills the table first delegates to the default one, so that a failure
// part way through still frees what was filled.
EntryTable::EntryTable(const RawLines& lines) : EntryTable() {
    bytes_ = lines.bytes();
    if (!bytes_) {
        return;
    }
    const char* const start = bytes_->data();
    const char* const end = start + bytes_->size();
    // A line has a label when its first byte that is neither low nor a line end starts one; only
    // such lines are searched for their end.
    const char* at = start + lines.firstLineOffset();
    const char* lineStart = at;
    // One byte at a time up to the first byte of a line that is neither low nor a line end: a
    // run of blank lines costs a test or two a line. Every line of a Windows file brings its CR
    // here, so that is the way through without a jump.
    while (at != end) {
        const char c = *at;
        if (c == '\r') [[likely]] {
            at += at + 1 != end && at[1] == '\n' ? 2 : 1;
            lineStart = at;
        } else if (c == '\n') {
            lineStart = ++at;
        } else if (isLow(c)) {
            ++at;
        } else {
            if (c != ';') {
                append(static_cast<Slot>(lineStart - start) << 1);
            }
            at = findLineEnd(at, end);
        }
    }
}

EntryTable::EntryTable(std::initializer_list<infEntry> entries) : EntryTable() {
    for (const infEntry& entry : entries) {
        push_back(entry);
    }
}

EntryTable::EntryTable(const EntryTable& other) : EntryTable() {
    bytes_ = other.bytes_;
    for (std::size_t i = 0; i < other.size_; ++i) {
        const Slot slot = other.slotData()[i];
        if (ownsEntry(slot)) {
            push_back(*ownEntry(slot));
        } else {
            append(slot);
        }
    }
}

EntryTable::EntryTable(EntryTable&& other) noexcept
    : bytes_(std::move(other.bytes_)), block_(std::move(other.block_)),
      size_(std::exchange(other.size_, 0)), ownedCount_(std::exchange(other.ownedCount_, 0)) {}

EntryTable& EntryTable::operator=(const EntryTable& other) {
    if (this != &other) {
        *this = EntryTable(other);
    }
    return *this;
}

EntryTable& EntryTable::operator=(EntryTable&& other) noexcept {
    if (this != &other) {
        release();
        bytes_ = std::move(other.bytes_);
        block_ = std::move(other.block_);
        size_ = std::exchange(other.size_, 0);
        ownedCount_ = std::exchange(other.ownedCount_, 0);
    }
    return *this;
}

EntryTable::~EntryTable() {
    release();
}

void EntryTable::release() noexcept {
    for (std::size_t i = 0; ownedCount_ != 0 && i < size_; ++i) {
        if (ownsEntry(slotData()[i])) {
            delete ownEntry(slotData()[i]);
            --ownedCount_;
        }
    }
    block_.release();
    size_ = 0;
    bytes_.reset();
}

void EntryTable::clear() {
    release();
}

void EntryTable::grow() {
    block_.growTo(capacity() == 0 ? 64 * sizeof(Slot) : 2 * block_.capacity());
}

void EntryTable::append(Slot slot) {
    if (size_ == capacity()) {
        grow();
    }
    slotData()[size_++] = slot;
}

void EntryTable::push_back(const infEntry& entry) {
    if (size_ == capacity()) {
        grow();
    }
    const infEntry* const own = new infEntry(entry);
    slotData()[size_++] = reinterpret_cast<Slot>(own) | 1;
    ++ownedCount_;
}

LineParts EntryTable::parts(std::size_t index) const {
    const Slot slot = slotData()[index];
    if (ownsEntry(slot)) {
        const infEntry& entry = *ownEntry(slot);
        return {entry.label, entry.value, entry.comment};
    }
    return splitLineAt(lineAt(slot), bytes_->data() + bytes_->size());
}

std::string_view EntryTable::label(std::size_t index) const {
    const Slot slot = slotData()[index];
    if (ownsEntry(slot)) {
        return ownEntry(slot)->label;
    }
    return leadingLabel(bytes_->view().substr(slot >> 1));
}

std::size_t EntryTable::textBytesBound() const {
    std::size_t bound = bytes_ ? bytes_->size() : 0;
    for (std::size_t i = 0; ownedCount_ != 0 && i < size_; ++i) {
        if (ownsEntry(slotData()[i])) {
            const infEntry& entry = *ownEntry(slotData()[i]);
            bound += entry.label.size() + entry.value.size() + entry.comment.size();
        }
    }
    return bound;
}

const infEntry EntryTable::operator[](std::size_t index) const {
    const Slot slot = slotData()[index];
    if (ownsEntry(slot)) {
        return *ownEntry(slot);
    }
    const LineParts texts = splitLineAt(lineAt(slot), bytes_->data() + bytes_->size());
    return {texts.label, texts.value, texts.comment};
}

infEntry& EntryTable::ownedAt(std::size_t index) {
    Slot& slot = slotData()[index];
    if (!ownsEntry(slot)) {
        slot = reinterpret_cast<Slot>(new infEntry((*this)[index])) | 1;
        ++ownedCount_;
    }
    return *ownEntry(slot);
}

void EntryTable::setLabel(std::size_t index, std::string_view label) {
    ownedAt(index).label = label;
}

void EntryTable::setValue(std::size_t index, std::string_view value) {
    ownedAt(index).value = value;
}

void EntryTable::erase(std::size_t index) {
    if (ownsEntry(slotData()[index])) {
        delete ownEntry(slotData()[index]);
        --ownedCount_;
    }
    std::copy(slotData() + index + 1, slotData() + size_, slotData() + index);
    --size_;
}

namespace {

bool sameParts(const LineParts& a, const LineParts& b) {
    return a.label == b.label && a.value == b.value && a.comment == b.comment;
}

} // namespace

bool operator==(const EntryTable& a, const EntryTable& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!sameParts(a.parts(i), b.parts(i))) {
            return false;
        }
    }
    return true;
}

} // namespace trackloom
