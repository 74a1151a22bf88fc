/*
 * Collects output in a fixed buffer and drains it to the descriptor when full, on a flush and on
 * Close, with the first error kept throughout.
 */
#include "formats/files/descriptor_buffer.h"

#include <unistd.h>

#include <cerrno>

namespace tellix {

DescriptorBuffer::~DescriptorBuffer() {
  if (fd_ >= 0) close(fd_);
}

void DescriptorBuffer::Open(int fd, int openError) {
  fd_ = fd;
  error_ = fd < 0 ? openError : 0;
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

// Empties the buffer even on failure, dropping what was not written; once error_ is set, later
// calls write nothing and return false.
bool DescriptorBuffer::Drain() {
  const char* next = pbase();
  while (next < pptr() && error_ == 0) {
    const ssize_t written = write(fd_, next, static_cast<std::size_t>(pptr() - next));
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) error_ = errno;
    if (written == 0) error_ = EIO;
    if (written > 0) next += written;
  }
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return error_ == 0;
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
  if (fd_ < 0 || !Drain()) return traits_type::eof();
  // An eof argument asks for the drain alone, with no character to store.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int DescriptorBuffer::sync() {
  return fd_ >= 0 && Drain() ? 0 : -1;
}

bool DescriptorBuffer::Close() {
  if (fd_ < 0) return false;
  const bool drained = Drain();
  const int closed = close(fd_);
  fd_ = -1;
  // An earlier write error takes precedence over that of close.
  if (closed != 0 && error_ == 0 && errno != EINTR) error_ = errno;
  return drained && error_ == 0;
}

}  // namespace tellix
