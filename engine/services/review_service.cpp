/*
 * Hands out the process's review service and supplies a desktop one whose operations are finished
 * before they are returned. Install fills one static slot, which Current reads again on every
 * call.
 */
#include "engine/services/review_service.h"

namespace engine {

namespace {

std::shared_ptr<ReviewService>& Installed() {
  static std::shared_ptr<ReviewService> service;
  return service;
}

}  // namespace

ReviewService& ReviewService::Current() {
  static DesktopReviewService desktop;
  if (auto& service = Installed()) return *service;
  return desktop;
}

void ReviewService::Install(std::shared_ptr<ReviewService> service) { Installed() = std::move(service); }

std::shared_ptr<ReviewRequest> DesktopReviewService::RequestReviewFlow() {
  auto request = std::make_shared<ReviewRequest>();
  request->isDone = true;
  // A non-empty error tells the caller that result holds no token.
  request->error = NOT_AVAILABLE;
  return request;
}

std::shared_ptr<ReviewLaunch> DesktopReviewService::LaunchReviewFlow(const ReviewInfo&) {
  auto launch = std::make_shared<ReviewLaunch>();
  launch->isDone = true;
  return launch;
}

}  // namespace engine
