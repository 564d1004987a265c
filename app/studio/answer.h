// What the studio answers an HTTP request with, and the hand-over of that answer from the
// session thread to the server thread that waits for it.
#pragma once

#include <future>
#include <memory>
#include <string>

namespace app::studio {

// httplib compresses an answer typed exactly "application/json" or "image/svg+xml" for a
// browser, with brotli at its slowest setting (some 150 ms for one dialog's state); types that
// name their charset are sent plain, as a loopback connection wants them.
inline constexpr const char* kJsonType = "application/json; charset=utf-8";
inline constexpr const char* kSvgType = "image/svg+xml; charset=utf-8";

struct Answer {
  int status = 200;
  std::string body;
  std::string contentType = kJsonType;
};

// {"error": message} with the status; a long message is cut to its first few hundred bytes.
Answer ErrorAnswer(int status, const std::string& message);

// Shared by copies; only the first Give counts. Used on the session thread only; the future
// is read by the waiting server thread (broken when every copy is dropped unanswered).
class Reply {
 public:
  Reply() : state_(std::make_shared<State>()) {}
  std::future<Answer> Future() { return state_->promise.get_future(); }
  void Give(Answer answer) {
    if (state_->given) return;
    state_->given = true;
    state_->promise.set_value(std::move(answer));
  }
  bool Given() const { return state_->given; }

 private:
  struct State {
    std::promise<Answer> promise;
    bool given = false;
  };
  std::shared_ptr<State> state_;
};

}  // namespace app::studio
