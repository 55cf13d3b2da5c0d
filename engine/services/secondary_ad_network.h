// SecondaryAdNetwork: the ad network that serves the interstitial on resume. Initialisation, load
// and show answer through listeners, on any thread, possibly never; the same rules as for the
// primary network's events hold (see primary_ad_network.h). A listener is held by the network until
// its answer was given, so it may outlive the object that asked.
#pragma once

#include <memory>
#include <string>

namespace engine {

class SecondaryInitializationListener {
 public:
  virtual ~SecondaryInitializationListener() = default;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(const std::string& error, const std::string& message) = 0;
};

class SecondaryLoadListener {
 public:
  virtual ~SecondaryLoadListener() = default;
  virtual void OnAdLoaded(const std::string& placementId) = 0;
  virtual void OnAdFailedToLoad(const std::string& placementId, const std::string& error,
                                const std::string& message) = 0;
};

enum class ShowCompletionState { Completed, Skipped, Unknown };

class SecondaryShowListener {
 public:
  virtual ~SecondaryShowListener() = default;
  virtual void OnShowFailure(const std::string& placementId, const std::string& error, const std::string& message) = 0;
  virtual void OnShowStart(const std::string& placementId) = 0;
  virtual void OnShowClick(const std::string& placementId) = 0;
  virtual void OnShowComplete(const std::string& placementId, ShowCompletionState state) = 0;
};

class SecondaryAdNetwork {
 public:
  virtual ~SecondaryAdNetwork() = default;

  virtual bool IsInitialized() const = 0;
  virtual bool IsSupported() const = 0;
  virtual void Initialize(const std::string& gameId, bool testMode,
                          std::shared_ptr<SecondaryInitializationListener> listener) = 0;
  virtual void Load(const std::string& placementId, std::shared_ptr<SecondaryLoadListener> listener) = 0;
  virtual void Show(const std::string& placementId, std::shared_ptr<SecondaryShowListener> listener) = 0;

  static SecondaryAdNetwork& Current();
  static void Install(std::shared_ptr<SecondaryAdNetwork> network);
};

}  // namespace engine
