/*
 * Collects the five-language texts from the JSON files below a directory, each with its key, its
 * variants and the position of every variant in its file. Read takes the files in sorted order,
 * parses each, finds the string spans of the same text and runs a Walker over the tree. The Walker
 * carries two addresses side by side: the JSON pointer that finds a span, and the readable path
 * that names the text in keys and messages. Both must advance together, since a text whose pointer
 * has no span is reported and left out.
 */
#include "game/localization/text_catalogue.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/data/json_reader.h"
#include "engine/platform/file_read.h"

namespace {

using nlohmann::json;

// The two spellings of the five fields in content.
constexpr std::array<std::array<const char*, TextCatalogue::LANGUAGES>, 2> SCHEMES = {{
    {"jp", "en", "ko", "cn", "tw"},
    {"text_Jp", "text_En", "text_Ko", "text_Cn", "text_Tw"},
}};

// Escapes a key as JSON Pointer requires: "a/b" becomes "a~1b", so a slash within a key is not
// read as a new level.
std::string PointerToken(const std::string& key) {
  std::string out;
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

// Holds references only, so the file name, the spans and both output lists must outlive it; Read
// uses it as a temporary within one statement.
class Walker {
 public:
  Walker(const std::string& file, const std::map<std::string, engine::JsonStringSpan>& spans,
         std::vector<TextCatalogue::Text>& out, std::vector<std::string>& problems)
      : file_(file), spans_(spans), out_(out), problems_(problems) {}

  // `path` reads as a scene path ("CanvasTitle/Name"), `component` the "#Type" it is in, `field`
  // the field chain below the component (".mystery").
  void Walk(const json& node, const std::string& pointer, const std::string& path, const std::string& component,
            const std::string& field) {
    if (node.is_object()) {
      // Handles this object's own language fields. The loop below descends only into objects and
      // arrays, so it does not meet those strings again.
      Texts(node, pointer, path, component, field);
      for (auto& [key, value] : node.items()) {
        const std::string child = pointer + "/" + PointerToken(key);
        if ((key == "objects" || key == "children") && value.is_array()) {
          Objects(value, child, path);
        } else if (key == "components" && value.is_array()) {
          Components(value, child, path);
        } else if (value.is_structured()) {
          // Each level extends the field chain: a record under "lines" at index 2 arrives as
          // ".lines[2]", the index being added by the array branch.
          Walk(value, child, path, component, field + "." + key);
        }
      }
    } else if (node.is_array()) {
      for (size_t i = 0; i < node.size(); ++i)
        Walk(node[i], pointer + "/" + std::to_string(i), path, component, field + "[" + std::to_string(i) + "]");
    }
  }

 private:
  void Objects(const json& list, const std::string& pointer, const std::string& path) {
    // Counts names within this one list. Two children named "Door" at places 0 and 3 become "Door"
    // and "Door[3]", so moving the later one changes the keys below it.
    std::map<std::string, int> seen;
    for (size_t i = 0; i < list.size(); ++i) {
      const json& o = list[i];
      std::string name = o.is_object() && o.contains("name") && o["name"].is_string() ? o["name"].get<std::string>()
                                                                                      : "[" + std::to_string(i) + "]";
      // Two objects of one name under one parent: the second is told apart by its place.
      if (seen[name]++ > 0) name += "[" + std::to_string(i) + "]";
      // Component and field start empty again, since the path alone leads to an object.
      Walk(o, pointer + "/" + std::to_string(i), path.empty() ? name : path + "/" + name, "", "");
    }
  }

  void Components(const json& list, const std::string& pointer, const std::string& path) {
    std::map<std::string, int> seen;
    for (size_t i = 0; i < list.size(); ++i) {
      const json& c = list[i];
      std::string type = c.is_object() && c.contains("type") && c["type"].is_string() ? c["type"].get<std::string>()
                                                                                      : std::to_string(i);
      // A second component of a type at place 4 gets "[4]" after its type; one without a type is
      // named by its index alone, such as "#2".
      if (seen[type]++ > 0) type += "[" + std::to_string(i) + "]";
      Walk(c, pointer + "/" + std::to_string(i), path, "#" + type, "");
    }
  }

  void Texts(const json& node, const std::string& pointer, const std::string& path, const std::string& component,
             const std::string& field) {
    // Both spellings are tried on every object. A record complete in both gives two texts with one
    // key, which Read reports.
    for (const auto& scheme : SCHEMES) {
      size_t present = 0;
      for (const char* name : scheme)
        if (node.contains(name) && node[name].is_string()) ++present;
      if (present == 0) continue;
      const std::string where =
          (path.empty() ? std::string("(top)") : path) + (component.empty() ? "" : " " + component) + field;
      // One field alone ("en" in some other record) is no text; three of five is a text cut short.
      if (present < 2) continue;
      if (present < TextCatalogue::LANGUAGES) {
        problems_.push_back(file_ + ": " + where + ": has " + std::to_string(present) +
                            " of the five language fields (" + scheme[0] + ", " + scheme[1] + ", " + scheme[2] + ", " +
                            scheme[3] + ", " + scheme[4] + ")");
        continue;
      }
      TextCatalogue::Text text;
      text.file = file_;
      text.where = where;
      // For path "Canvas/Title" and component "#LocalizeText" in a.json the key is "a.json
      // Canvas/Title#LocalizeText", while where has a space before the "#". Find compares the
      // whole key, so its form must not drift.
      text.key = file_ + " " + (path.empty() ? "" : path) + component + field;
      bool located = true;
      for (size_t l = 0; l < TextCatalogue::LANGUAGES; ++l) {
        text.variants[l] = node[scheme[l]].get<std::string>();
        // The field names contain neither "~" nor "/", so they join the pointer without
        // PointerToken.
        auto span = spans_.find(pointer + "/" + scheme[l]);
        if (span == spans_.end()) located = false;
        else text.spans[l] = span->second;
      }
      if (!located) {
        problems_.push_back(file_ + ": " + where + ": cannot locate the text in the file");
        continue;
      }
      out_.push_back(std::move(text));
    }
  }

  const std::string& file_;
  const std::map<std::string, engine::JsonStringSpan>& spans_;
  std::vector<TextCatalogue::Text>& out_;
  std::vector<std::string>& problems_;
};

}  // namespace

const std::array<const char*, TextCatalogue::LANGUAGES>& TextCatalogue::Codes() {
  // Same order as the columns of SCHEMES: index l means one language in the codes, the variants
  // and the spans, so they can only be reordered together.
  static const std::array<const char*, LANGUAGES> codes = {"ja", "en", "ko", "zh_Hans", "zh_Hant"};
  return codes;
}

TextCatalogue TextCatalogue::Read(const std::string& dir, std::vector<std::string>& problems) {
  namespace fs = std::filesystem;
  TextCatalogue catalogue;
  std::vector<std::string> files;
  std::error_code error;
  // With the error_code forms, a directory that cannot be opened ends the loop instead of
  // throwing; files found before an error are still read.
  for (fs::recursive_directory_iterator it(dir, error), end; !error && it != end; it.increment(error))
    if (it->is_regular_file() && it->path().extension() == ".json")
      files.push_back(fs::relative(it->path(), dir).generic_string());
  if (error) problems.push_back(dir + ": " + error.message());
  // Directory iteration has no specified order; sorting keeps the order of texts and problems
  // stable between runs.
  std::sort(files.begin(), files.end());
  for (const std::string& file : files) {
    std::string text;
    if (auto read = engine::FileRead::Whole(dir + "/" + file, engine::FileRead::CONTENT_MAX_BYTES, text); !read) {
      problems.push_back(file + ": " + read.reason);
      continue;
    }
    json parsed;
    if (!engine::JsonReader::Parse(text, file, parsed, problems)) continue;
    bool ok = false;
    // Must scan the same string that was parsed, because the Walker looks up its pointers in these
    // spans.
    const auto spans = engine::JsonStringSpans::Find(text, ok);
    if (!ok) {
      problems.push_back(file + ": the text could not be followed for its string positions");
      continue;
    }
    // Stays empty for a file with an "objects" list, whose paths then begin with the names of
    // those objects.
    std::string root;
    if (parsed.is_object() && parsed.contains("name") && parsed["name"].is_string() && !parsed.contains("objects"))
      root = parsed["name"].get<std::string>();  // a prefab: its own object is the root of its paths
    Walker(file, spans, catalogue.texts_, problems).Walk(parsed, "", root, "", "");
  }
  // Runs after all files are walked. Texts sharing a key both stay in the catalogue, and Find
  // returns the first.
  std::set<std::string> keys;
  for (const Text& t : catalogue.texts_)
    if (!keys.insert(t.key).second)
      problems.push_back(t.file + ": " + t.where + ": two texts share the key \"" + t.key + "\"");
  return catalogue;
}

// Searches linearly and returns a pointer into texts_, which is good only while this catalogue
// lives and its list is unchanged.
const TextCatalogue::Text* TextCatalogue::Find(const std::string& key) const {
  for (const Text& t : texts_)
    if (t.key == key) return &t;
  return nullptr;
}
