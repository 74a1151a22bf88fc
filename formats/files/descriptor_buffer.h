// A stream buffer that writes to an open file descriptor and keeps the
// system's reason for the first write that failed, which a std::ofstream
// loses: a writer that fails part way (a full disk, a file-size limit, an
// I/O error) can then say why.
#pragma once

#include <array>
#include <streambuf>

namespace tellix {

class DescriptorBuffer : public std::streambuf {
 public:
  DescriptorBuffer() = default;
  ~DescriptorBuffer() override;
  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

  // Takes `fd` over; a negative one keeps the errno of the failed open.
  void Open(int fd, int openError);
  bool isOpen() const { return fd_ >= 0; }
  // Writes what is buffered and closes the descriptor; false on failure.
  bool Close();
  // The errno of the first failure, 0 while none failed.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool Drain();

  int fd_ = -1;
  int error_ = 0;
  std::array<char, 1 << 16> buffer_{};
};

}  // namespace tellix
