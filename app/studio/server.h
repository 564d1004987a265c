// The studio's web server: cpp-httplib on 127.0.0.1, the page's files and the protocol of
// PROTOCOL.md, in front of a Studio that runs on its own session thread.
#pragma once

#include <memory>
#include <string>

#include "app/studio/studio.h"

namespace app::studio {

struct ServerOptions {
  StudioOptions studio;
  int port = 0;        // 0: a free port
  std::string webDir;  // a folder of the page's files; empty: those built into the program
};

// Largest upload (a drawing or a record), as the SVG reader's own limit.
std::size_t MaxUploadBytes();

class Server {
 public:
  // Starts the session (loading the plug-ins and the input) and listens; throws
  // std::runtime_error when either fails.
  explicit Server(const ServerOptions& options);
  // Stop.
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  int Port() const;
  const std::string& Token() const;
  // http://127.0.0.1:PORT/?token=TOKEN
  std::string Url() const;

  // Cancels an open dialog, ends the session (the plug-ins get Shutdown) and stops listening.
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace app::studio
