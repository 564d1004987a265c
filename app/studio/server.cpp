#include "app/studio/server.h"

#include <httplib.h>

#include <charconv>
#include <filesystem>
#include <future>
#include <map>
#include <thread>

#include "app/studio/access.h"
#include "app/studio/page_files.h"
#include "host/input/svg_limits.h"

namespace app::studio {

namespace {

namespace fs = std::filesystem;

constexpr auto kLongPoll = std::chrono::seconds(25);

void Send(httplib::Response& res, const Answer& answer) {
  res.status = answer.status;
  res.set_header("Cache-Control", "no-store");
  res.set_content(answer.body, answer.contentType.c_str());
}

const char* ContentType(const fs::path& file) {
  static const std::map<std::string, const char*> kTypes = {
      {".html", "text/html; charset=utf-8"}, {".js", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},   {".svg", kSvgType},
      {".png", "image/png"},                 {".json", kJsonType}};
  const auto it = kTypes.find(file.extension().string());
  return it == kTypes.end() ? "application/octet-stream" : it->second;
}

}  // namespace

std::size_t MaxUploadBytes() { return host::svg::kMaxFileBytes; }

struct Server::Impl {
  explicit Impl(const ServerOptions& options)
      : pages(options.webDir),
        token(NewToken()) {
    StartSession(options.studio);
    Routes();
    // Each answer leaves at once, not after the client acknowledges its headers (a 40 ms wait
    // on a kept-alive connection).
    http.set_tcp_nodelay(true);
    port = options.port == 0 ? http.bind_to_any_port("127.0.0.1")
                             : (http.bind_to_port("127.0.0.1", options.port) ? options.port : -1);
    if (port <= 0) {
      StopSession();
      throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(options.port));
    }
    listener = std::thread([this] { http.listen_after_bind(); });
  }

  ~Impl() { Stop(); }

  // The session thread: builds the Studio, then runs jobs until the queue stops.
  void StartSession(const StudioOptions& options) {
    std::promise<void> started;
    std::future<void> ready = started.get_future();
    session = std::thread([this, options, &started] {
      std::unique_ptr<Studio> made;
      try {
        made = std::make_unique<Studio>(options, jobs, versions);
      } catch (...) {
        started.set_exception(std::current_exception());
        return;
      }
      studio = made.get();
      started.set_value();
      while (const JobQueue::Job job = jobs.Take()) job();
      made.reset();
    });
    try {
      ready.get();
    } catch (...) {
      session.join();
      throw;
    }
  }

  void StopSession() {
    versions.Stop();
    jobs.Stop();
    if (session.joinable()) session.join();
  }

  void Stop() {
    StopSession();
    http.stop();
    if (listener.joinable()) listener.join();
  }

  // Runs work(studio) on the session thread and waits for its answer.
  template <typename Work>
  Answer Call(Work work) {
    Reply reply;
    std::future<Answer> answer = reply.Future();
    // The job holds the only reply, so a job dropped unrun breaks the future.
    const bool posted = jobs.Post([this, work, reply = std::move(reply)]() mutable {
      try {
        work(*studio, reply);
      } catch (const std::exception& e) {
        reply.Give(ErrorAnswer(500, e.what()));
      }
    });
    if (!posted) return ErrorAnswer(503, "the studio is shutting down");
    try {
      return answer.get();
    } catch (const std::future_error&) {
      return ErrorAnswer(503, "the studio is shutting down");
    }
  }

  template <typename Get>
  Answer Ask(Get get) {
    return Call([get](Studio& s, Reply& reply) { reply.Give(get(s)); });
  }

  bool Allowed(const httplib::Request& req) const {
    if (!IsOwnHost(req.get_header_value("Host"), port)) return false;
    if (SameToken(req.get_header_value(std::string(kTokenHeader).c_str()), token)) return true;
    if (SameToken(CookieValue(req.get_header_value("Cookie"), kTokenCookie), token)) return true;
    return req.method == "GET" && req.path == "/" && SameToken(req.get_param_value("token"), token);
  }

  void Routes() {
    http.set_payload_max_length(MaxUploadBytes());
    http.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
      if (Allowed(req)) return httplib::Server::HandlerResponse::Unhandled;
      Send(res, ErrorAnswer(403, "this studio answers only its own page"));
      return httplib::Server::HandlerResponse::Handled;
    });
    http.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr e) {
      std::string what = "unexpected failure";
      try {
        std::rethrow_exception(e);
      } catch (const std::exception& caught) {
        what = caught.what();
      } catch (...) {
      }
      Send(res, ErrorAnswer(500, what));
    });
    http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
      if (res.body.empty())
        Send(res, ErrorAnswer(res.status, "the request was refused (" + std::to_string(res.status) + ")"));
    });

    http.Get("/", [this](const httplib::Request&, httplib::Response& res) {
      const std::optional<std::string> page = pages.Read("index.html");
      if (!page) {
        Send(res, ErrorAnswer(404, "the page's files are not in " + pages.Where()));
        return;
      }
      res.set_header("Set-Cookie", std::string(kTokenCookie) + "=" + token +
                                       "; HttpOnly; SameSite=Strict; Path=/");
      Send(res, {200, *page, ContentType("index.html")});
    });
    http.Get(R"(/web/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      const std::string name = req.matches[1];
      const std::optional<std::string> content = pages.Read(name);
      if (!content) return Send(res, ErrorAnswer(404, "no file " + name));
      Send(res, {200, *content, ContentType(name)});
    });
    http.Get("/api/state", [this](const httplib::Request& req, httplib::Response& res) {
      if (req.has_param("after")) {
        // Digits only: stoull would read "-1" as the largest version and hold the poll.
        const std::string after = req.get_param_value("after");
        std::uint64_t seen = 0;
        const auto [end, ec] = std::from_chars(after.data(), after.data() + after.size(), seen);
        if (ec != std::errc() || end != after.data() + after.size() || after.empty())
          return Send(res, ErrorAnswer(400, "\"after\" must be a version number"));
        versions.WaitPast(seen, kLongPoll);
      }
      Send(res, Ask([](Studio& s) { return s.State(); }));
    });
    http.Get("/api/art", [this](const httplib::Request&, httplib::Response& res) {
      Send(res, Ask([](Studio& s) { return s.Art(); }));
    });
    http.Get("/api/document.svg", [this](const httplib::Request&, httplib::Response& res) {
      Send(res, Ask([](Studio& s) { return s.DocumentSvg(); }));
    });
    http.Get("/api/document.json", [this](const httplib::Request&, httplib::Response& res) {
      Send(res, Ask([](Studio& s) { return s.DocumentJson(); }));
    });
    http.Post("/api/command", [this](const httplib::Request& req, httplib::Response& res) {
      Decoded decoded = DecodeCommand(req.body);
      if (!decoded.command) return Send(res, ErrorAnswer(400, decoded.error));
      Send(res, Call([command = std::move(*decoded.command)](Studio& s, Reply& reply) {
             s.Execute(command, reply);
           }));
    });
    http.Post("/api/open", [this](const httplib::Request& req, httplib::Response& res) {
      Send(res, Ask([&req](Studio& s) { return s.OpenSvg(req.body); }));
    });
    http.Get("/api/record", [this](const httplib::Request& req, httplib::Response& res) {
      const std::string filter = req.get_param_value("filter");
      Send(res, Ask([filter](Studio& s) { return s.Record(filter); }));
    });
    http.Post("/api/record", [this](const httplib::Request& req, httplib::Response& res) {
      const std::string filter = req.get_param_value("filter");
      Send(res, Ask([filter, &req](Studio& s) { return s.LoadRecord(filter, req.body); }));
    });
  }

  PageFiles pages;
  std::string token;
  int port = 0;
  JobQueue jobs;
  VersionWatch versions;
  Studio* studio = nullptr;  // lives on the session thread
  std::thread session;
  httplib::Server http;
  std::thread listener;
};

Server::Server(const ServerOptions& options) : impl_(std::make_unique<Impl>(options)) {}

Server::~Server() = default;

int Server::Port() const { return impl_->port; }

const std::string& Server::Token() const { return impl_->token; }

std::string Server::Url() const {
  return "http://127.0.0.1:" + std::to_string(impl_->port) + "/?token=" + impl_->token;
}

void Server::Stop() { impl_->Stop(); }

}  // namespace app::studio
