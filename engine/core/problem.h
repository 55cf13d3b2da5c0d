// The one shape of a problem a component reports about itself: "Type path: what", the type as scene
// data names it ("BeachHouse.UseWatermelon") and the object's path, so that a log line leads straight
// to the entry in the scene file. Code without a component writes "Name.Method: what" itself.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Component;

// "Type path: what". A component already detached from its object reads as "Type ?: what".
std::string ProblemText(const Component& who, std::string_view what);

// A broken contract or broken content: written as an error line.
void ReportProblem(const Component& who, std::string_view what);
// Something the game works around without losing anything: written as a warning line.
void WarnProblem(const Component& who, std::string_view what);

}  // namespace engine
