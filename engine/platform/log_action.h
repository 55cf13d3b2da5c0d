// LogAction: a scene control's way to write a line to the debug log ("target": ".#LogAction",
// "method": "Write", "arg": "..."), for authors checking what a control reaches.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {

class LogAction : public Component {
 public:
  std::string prefix;
  void Write(const std::string& text);

  template <class V>
  void Fields(V& v) {
    v("prefix", prefix);
    v.Method("Write", &LogAction::Write);
  }
};

}  // namespace engine
