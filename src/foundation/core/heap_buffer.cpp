#include "foundation/core/heap_buffer.h"

#include <new>

CHeapBuffer::~CHeapBuffer() { ::operator delete(data_); }

void* CHeapBuffer::Allocate(std::size_t bytes) {
    ::operator delete(data_);
    data_ = nullptr;
    data_ = ::operator new(bytes);
    return data_;
}
