#include "file_bytes.h"

#include <cstring>
#include <new>

namespace trackloom {

FileBytes::FileBytes(std::string_view text) {
    resize(text.size());
    if (!text.empty()) {
        std::memcpy(data(), text.data(), text.size());
    }
}

void FileBytes::resize(std::size_t size) {
    if (size > size_ || !block_) {
        // Never asked for zero bytes, so that an empty block is still one.
        char* const grown = static_cast<char*>(std::realloc(block_.get(), size + 1));
        if (!grown) {
            throw std::bad_alloc();
        }
        (void)block_.release();
        block_.reset(grown);
    }
    size_ = size;
}

} // namespace trackloom
