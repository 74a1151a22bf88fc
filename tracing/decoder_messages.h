// The image decoders Qt's plugins run report without the file's name, from
// whatever thread decodes: libpng through Qt's message handler, libtiff on
// the terminal through its own handlers. A DecoderMessages on a thread
// collects what that thread's decoders report, so that the image it decodes
// can name them; elsewhere Qt's messages go on to the handler installed
// before, and libtiff's to Qt's.
#pragma once

#include <string>
#include <vector>

namespace tellix {

// Installs the collecting handlers; once per program, before images are
// decoded. Without it a DecoderMessages collects nothing.
void CollectDecoderMessages();

class DecoderMessages {
 public:
  DecoderMessages();  // collects this thread's messages until destroyed
  ~DecoderMessages();
  DecoderMessages(const DecoderMessages&) = delete;
  DecoderMessages& operator=(const DecoderMessages&) = delete;

  // Each message once, in the order first reported.
  const std::vector<std::string>& messages() const { return messages_; }
  void Add(const std::string& message);

 private:
  DecoderMessages* outer_;
  std::vector<std::string> messages_;
};

}  // namespace tellix
