// ReviewService: the app store's in-app review flow, as two asynchronous operations: request the
// flow (an error, or a token for one prompt), then launch it with that token (done when the store's
// prompt is over, or was not shown). Whether the prompt really appears is the store's decision.
//
// The operations complete on the main thread; callers poll `isDone` from a routine. The desktop has
// no store: its service reports "not available" at once, so a review routine ends quietly.
#pragma once

#include <memory>
#include <string>

namespace engine {

// One prompt's permission, handed from the request to the launch.
struct ReviewInfo {
  std::string token;
};

struct ReviewRequest {
  bool isDone = false;
  std::string error;  // empty: `result` holds the token
  ReviewInfo result;
};

struct ReviewLaunch {
  bool isDone = false;
};

class ReviewService {
 public:
  static constexpr const char* NOT_AVAILABLE = "not available";

  virtual ~ReviewService() = default;
  virtual std::shared_ptr<ReviewRequest> RequestReviewFlow() = 0;
  virtual std::shared_ptr<ReviewLaunch> LaunchReviewFlow(const ReviewInfo& info) = 0;

  // The process's service: the desktop one unless a platform (or a test) installed another.
  static ReviewService& Current();
  // Null returns to the desktop service.
  static void Install(std::shared_ptr<ReviewService> service);
};

class DesktopReviewService : public ReviewService {
 public:
  std::shared_ptr<ReviewRequest> RequestReviewFlow() override;
  std::shared_ptr<ReviewLaunch> LaunchReviewFlow(const ReviewInfo& info) override;
};

}  // namespace engine
