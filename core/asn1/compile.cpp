/*
 * Turns the bytes of one request into the bytes of its answer. The request is read whole first,
 * then each file is lexed and parsed on its own, so that one broken file does not hide the errors
 * of the next. Only when all files parsed are the modules resolved together and written as Rust.
 * One source map is shared by the whole run: the lexer records places in it, and the error records
 * look them up at the end.
 */
#include "asn1/compile.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "asn1/lexer.h"
#include "asn1/parser.h"
#include "asn1/rust_writer.h"

namespace qd::asn1 {
namespace {

// Both are views into the request's bytes, which must outlive them.
struct SourceFile {
  std::string_view name;
  std::string_view text;
};

struct Request {
  std::vector<SourceFile> files;
  std::vector<std::string> roots;
  WriterOptions options;
};

// A cursor over the request. `at_` never passes the end of `bytes_`, so the subtractions below
// cannot wrap.
class RecordReader {
 public:
  explicit RecordReader(std::string_view bytes) : bytes_(bytes) {}

  bool done() const { return at_ == bytes_.size(); }
  std::optional<char> kind() { return at_ < bytes_.size() ? std::optional<char>(bytes_[at_++]) : std::nullopt; }

  std::optional<std::string_view> string() {
    if (bytes_.size() - at_ < 4) return std::nullopt;
    std::uint32_t len = 0;
    // Starts at the highest byte: `05 01 00 00` gives 0x0105, which is 261.
    for (int i = 3; i >= 0; --i)
      len = (len << 8) | static_cast<unsigned char>(bytes_[at_ + static_cast<std::size_t>(i)]);
    at_ += 4;
    // Compares with what is left instead of adding to `at_`, so a huge length cannot overflow. A
    // length of 0 gives an empty string, not a failure.
    if (bytes_.size() - at_ < len) return std::nullopt;
    const std::string_view text = bytes_.substr(at_, len);
    at_ += len;
    return text;
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

std::optional<Request> read_request(std::string_view bytes) {
  RecordReader reader(bytes);
  Request request;
  while (!reader.done()) {
    const std::optional<char> kind = reader.kind();
    const std::optional<std::string_view> first = reader.string();
    if (!first) return std::nullopt;
    if (kind == 'T') {
      request.roots.emplace_back(*first);
      continue;
    }
    if (kind == 'S') {
      // An unknown setting refuses the whole request instead of being ignored.
      if (*first != "owned-octet-strings") return std::nullopt;
      request.options.owned_octet_strings = true;
      continue;
    }
    const std::optional<std::string_view> text = reader.string();
    if (kind != 'M' || !text) return std::nullopt;
    request.files.push_back({*first, *text});
  }
  return request;
}

void put_u32(std::uint32_t value, std::string& out) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

void put_string(std::string_view text, std::string& out) {
  put_u32(static_cast<std::uint32_t>(text.size()), out);
  out += text;
}

void put_error(const Error& error, const SourceMap& map, std::string& out) {
  out += 'E';
  // An error at the call site has no place in the map, so it is told apart before the lookup. It
  // still writes three integers, which keeps the record's shape the same.
  if (error.span.first == kCallSite) {
    put_u32(kNoFile, out);
    put_u32(0, out);
    put_u32(0, out);
  } else {
    const SourcePlace place = map.place_of(error.span);
    put_u32(static_cast<std::uint32_t>(place.file), out);
    put_u32(static_cast<std::uint32_t>(place.begin), out);
    put_u32(static_cast<std::uint32_t>(place.end), out);
  }
  put_string(error.message, out);
}

}  // namespace

std::string compile_request(std::string_view bytes) {
  std::string out;
  const std::optional<Request> request = read_request(bytes);
  SourceMap map;
  if (!request) {
    put_error(error_at_call_site("malformed request"), map, out);
    return out;
  }
  std::vector<Module> modules;
  std::vector<Error> errors;
  for (std::size_t file = 0; file < request->files.size(); ++file) {
    Result<std::vector<Asn1Token>> tokens = lex(request->files[file].text, file, map);
    if (!tokens.ok()) {
      errors.push_back(std::move(tokens).error());
      continue;
    }
    Result<std::vector<Module>> parsed = parse_modules(tokens.value(), file);
    if (!parsed.ok()) {
      errors.push_back(std::move(parsed).error());
      continue;
    }
    for (Module& module : parsed.value()) modules.push_back(std::move(module));
  }
  // After a lexing or parsing error nothing is resolved, so names from the failed file cause no
  // further errors.
  if (errors.empty()) {
    Result<Resolver> resolver = Resolver::new_(modules);
    if (resolver.ok()) {
      Written written = write_rust(resolver.value(), request->roots, request->options);
      errors = std::move(written.errors);
      // Modules go out only if writing them gave no error, so an answer never mixes 'O' and 'E'
      // records.
      if (errors.empty()) {
        for (const RustModule& module : written.modules) {
          out += 'O';
          put_string(module.file_stem, out);
          put_string(module.text, out);
        }
      }
    } else {
      errors.push_back(std::move(resolver).error());
    }
  }
  for (const Error& error : errors) put_error(error, map, out);
  return out;
}

}  // namespace qd::asn1
