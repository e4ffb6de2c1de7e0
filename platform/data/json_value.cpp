#include "platform/data/json_value.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace diner {
namespace {

constexpr int kMaxDepth = 256;

// Builds a Value straight from the parser's events, without an intermediate JSON tree.
class ValueSax {
 public:
  explicit ValueSax(Value& root) : root_(root) {}

  bool null() { return Put(Value()); }
  bool boolean(bool b) { return Put(Value(b)); }
  bool number_integer(int64_t i) { return Put(Value(i)); }
  bool number_unsigned(uint64_t u) {
    if (u > static_cast<uint64_t>(INT64_MAX)) return Put(Value(static_cast<double>(u)));
    return Put(Value(static_cast<int64_t>(u)));
  }
  bool number_float(double d, const std::string&) { return Put(Value(d)); }
  bool string(std::string& s) { return Put(Value(std::move(s))); }
  bool binary(std::vector<uint8_t>&) { return Put(Value()); }
  bool start_object(std::size_t) { return Open(Value(Value::Members{})); }
  bool key(std::string& k) {
    key_ = std::move(k);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(Value(Value::Array{})); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& ex) {
    errorPosition_ = position;
    message_ = ex.what();
    return false;
  }

  bool TooDeep() const { return tooDeep_; }
  size_t ErrorPosition() const { return errorPosition_; }
  const std::string& Message() const { return message_; }

 private:
  // Places a finished value into the container being built (or as the root).
  Value* Place(Value v) {
    if (stack_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    Value& top = *stack_.back();
    if (top.IsArray()) {
      top.AsArray().push_back(std::move(v));
      return &top.AsArray().back();
    }
    // A repeated key keeps its last value, as JSON readers commonly do. Looked up by hash:
    // an object of many keys must not cost a comparison with every earlier key.
    Value::Members& members = top.AsObject();
    auto& index = keys_.back();
    if (auto it = index.find(key_); it != index.end())
      return &(members[it->second].second = std::move(v));
    index.emplace(key_, members.size());
    members.emplace_back(std::move(key_), std::move(v));
    return &members.back().second;
  }
  bool Put(Value v) {
    Place(std::move(v));
    return true;
  }
  bool Open(Value container) {
    if (static_cast<int>(stack_.size()) >= kMaxDepth) {
      tooDeep_ = true;
      return false;
    }
    stack_.push_back(Place(std::move(container)));
    keys_.emplace_back();
    return true;
  }
  bool Close() {
    stack_.pop_back();
    keys_.pop_back();
    return true;
  }

  Value& root_;
  std::vector<Value*> stack_;  // containers being filled; pointers stay valid while filled
  // Per container being filled: an object's keys and their member index (empty for arrays).
  std::vector<std::unordered_map<std::string, size_t>> keys_;
  std::string key_;
  bool tooDeep_ = false;
  size_t errorPosition_ = 0;
  std::string message_;
};

// "line 3, column 14" of a byte offset (1-based, columns in bytes).
std::string LineColumn(std::string_view text, size_t position) {
  int line = 1;
  size_t lineStart = 0;
  const size_t end = std::min(position, text.size());
  for (size_t i = 0; i < end; ++i)
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  // The parser reports the position just past the offending character.
  const size_t column = end > lineStart ? end - lineStart : 1;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// nlohmann's text reads "[json.exception.parse_error.101] parse error at line 1, column 2:
// syntax error while parsing value - unexpected '}'; expected ..."; keep what follows "- ".
std::string Reason(const std::string& message) {
  const size_t dash = message.find(" - ");
  if (dash != std::string::npos) return message.substr(dash + 3);
  const size_t colon = message.rfind(": ");
  return colon != std::string::npos ? message.substr(colon + 2) : message;
}

// ordered_json keeps the authoring order of members.
nlohmann::ordered_json ToNlohmann(const Value& v) {
  if (v.IsBool()) return v.AsBool();
  if (v.IsInt()) return v.AsInt();
  if (v.IsNumber()) {
    const double d = v.AsNumber();
    return std::isfinite(d) ? nlohmann::ordered_json(d) : nlohmann::ordered_json();
  }
  if (v.IsString()) return v.AsString();
  if (v.IsArray()) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const Value& e : v.AsArray())
      out.push_back(ToNlohmann(e));
    return out;
  }
  if (v.IsObject()) {
    // Appended, not looked up: a member's key is unique already, and operator[] compares it
    // with every earlier key, which made a file of many keys quadratic to write.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    auto& members = out.get_ref<nlohmann::ordered_json::object_t&>();
    members.reserve(v.AsObject().size());
    for (const auto& [k, e] : v.AsObject())
      members.emplace_back(k, ToNlohmann(e));
    return out;
  }
  return nullptr;
}

}  // namespace

bool ParseJson(std::string_view text, Value& out, std::string& error) {
  ValueSax sax(out);
  const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &sax,
                                            nlohmann::json::input_format_t::json,
                                            /*strict=*/true, /*ignore_comments=*/true);
  if (ok) return true;
  if (sax.TooDeep())
    error = "nesting deeper than " + std::to_string(kMaxDepth) + " levels";
  else if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
    error = "line 1, column 1: expected a JSON value, found an empty file";
  else
    error = LineColumn(text, sax.ErrorPosition()) + ": " + Reason(sax.Message());
  return false;
}

std::string ToJson(const Value& value, int indent) {
  return ToNlohmann(value).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool ReadTextFile(const std::string& path, std::string& out, std::string& error, size_t maxBytes) {
  // Asked before opening: opening a FIFO waits for a writer that may never come.
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (std::filesystem::is_directory(status)) {
    error = "is a directory";
    return false;
  }
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    error = "is not a regular file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = std::strerror(errno);
    return false;
  }
  // Read in pieces up to the cap: a file may grow while it is read.
  std::string text;
  char piece[1 << 16];
  while (in) {
    in.read(piece, sizeof piece);
    text.append(piece, static_cast<size_t>(in.gcount()));
    if (text.size() > maxBytes) {
      error = "larger than " + std::to_string(maxBytes >> 20) + " MiB";
      return false;
    }
  }
  if (in.bad()) {
    error = "read error";
    return false;
  }
  out = std::move(text);
  return true;
}

}  // namespace diner
