#include "app/studio/server.h"

#include <httplib.h>

#include <atomic>
#include <charconv>
#include <filesystem>
#include <future>
#include <map>
#include <thread>

#include "app/record_file.h"
#include "app/studio/access.h"
#include "app/studio/command.h"
#include "app/studio/json_limits.h"
#include "app/studio/page_files.h"
#include "app/studio/worker_pool.h"
#include "host/input/svg_limits.h"

namespace app::studio {

namespace {

namespace fs = std::filesystem;

constexpr auto kLongPoll = std::chrono::seconds(25);
// Long polls waiting at once; beyond, a poll is answered at once with the current state.
constexpr int kMaxLongPolls = 8;
// Connections served at once: each holds a worker while it is read or waits (a long poll), so
// workers start as connections need them, up to many more than the page's tabs and polls use.
constexpr std::size_t kWorkersKept = 8;
constexpr std::size_t kMaxWorkers = 256;
// A client that sends nothing for this long while its request is read loses its connection;
// a kept-alive connection is closed after kIdleSeconds without a new request.
constexpr std::time_t kReadTimeoutSeconds = 5;
constexpr std::time_t kIdleSeconds = 2;

// Reads a body of at most `limit` bytes; the rest of a longer one is read and dropped, so that
// the client, still sending, gets the refusal. False when the body was longer.
bool ReadBody(const httplib::ContentReader& reader, std::size_t limit, std::string& body) {
  bool within = true;
  reader([&](const char* data, std::size_t size) {
    if (within && body.size() + size <= limit)
      body.append(data, size);
    else if (within) {
      within = false;
      std::string().swap(body);
    }
    return true;
  });
  return within;
}

Answer TooLarge(std::size_t limit) {
  return ErrorAnswer(413, "the body holds more than " + std::to_string(limit) + " bytes");
}

// Counts the long polls waiting; a poll beyond the limit does not wait.
class LongPollSlot {
 public:
  explicit LongPollSlot(std::atomic<int>& waiting) : waiting_(waiting) {
    granted_ = waiting_.fetch_add(1) < kMaxLongPolls;
  }
  ~LongPollSlot() { waiting_.fetch_sub(1); }
  LongPollSlot(const LongPollSlot&) = delete;
  LongPollSlot& operator=(const LongPollSlot&) = delete;
  bool Granted() const { return granted_; }

 private:
  std::atomic<int>& waiting_;
  bool granted_;
};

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
    http.new_task_queue = [] { return new WorkerPool(kWorkersKept, kMaxWorkers); };
    http.set_read_timeout(kReadTimeoutSeconds, 0);
    http.set_keep_alive_timeout(kIdleSeconds);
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

  // Called before the body is read, so that a refused body is never taken in.
  std::optional<Refusal> Screened(const httplib::Request& req) const {
    const std::string host = req.get_header_value("Host"), origin = req.get_header_value("Origin"),
                      site = req.get_header_value("Sec-Fetch-Site"),
                      given = req.get_header_value(std::string(kTokenHeader).c_str()),
                      type = req.get_header_value("Content-Type");
    return Screen({req.method, req.path, host, origin, site, given, type}, port, token);
  }

  void Routes() {
    http.set_payload_max_length(MaxUploadBytes());
    http.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
      const std::optional<Refusal> refusal = Screened(req);
      if (!refusal) return httplib::Server::HandlerResponse::Unhandled;
      Send(res, ErrorAnswer(refusal->status, refusal->message));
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
        const LongPollSlot slot(longPolls);
        if (slot.Granted()) versions.WaitPast(seen, kLongPoll);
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
    http.Post("/api/command", [this](const httplib::Request&, httplib::Response& res,
                                     const httplib::ContentReader& reader) {
      std::string body;
      if (!ReadBody(reader, kMaxSelectBytes, body)) return Send(res, TooLarge(kMaxSelectBytes));
      Decoded decoded = DecodeCommand(body);
      if (!decoded.command) return Send(res, ErrorAnswer(decoded.status, decoded.error));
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
    http.Post("/api/record", [this](const httplib::Request& req, httplib::Response& res,
                                    const httplib::ContentReader& reader) {
      const std::string filter = req.get_param_value("filter");
      std::string body;
      if (!ReadBody(reader, kMaxJsonRecordBytes, body)) return Send(res, TooLarge(kMaxJsonRecordBytes));
      if (!JsonDepthAtMost(body, kMaxJsonDepth))
        return Send(res, ErrorAnswer(400, "the record is nested deeper than " +
                                              std::to_string(kMaxJsonDepth) + " levels"));
      Send(res, Ask([filter, &body](Studio& s) { return s.LoadRecord(filter, body); }));
    });
  }

  PageFiles pages;
  std::string token;
  int port = 0;
  JobQueue jobs;
  VersionWatch versions;
  std::atomic<int> longPolls{0};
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
