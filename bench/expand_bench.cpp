// How long one derive call takes in the core, from the compiler's tokens to the output tokens, for
// items of the size real structures have.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bridge/wire.h"
#include "lib.h"
#include "syntax/lexer.h"

namespace {

// This text serves two benchmarks, Sequence and ValueOrd, because the derive to run is an argument
// of its own. Its fields mix plain ones, one with a default and optional ones with and without
// IMPLICIT tagging.
constexpr const char* kTbsCertificate = R"(
/// The signed part of a certificate.
#[derive(Sequence)]
pub struct TbsCertificate<'a> {
    #[asn1(context_specific = "0", default = "Version::v1")]
    pub version: Version,
    pub serial_number: UintRef<'a>,
    pub signature: AlgorithmIdentifier<'a>,
    pub issuer: Name<'a>,
    pub validity: Validity,
    pub subject: Name<'a>,
    pub subject_public_key_info: SubjectPublicKeyInfo<'a>,
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    pub issuer_unique_id: Option<BitStringRef<'a>>,
    #[asn1(context_specific = "2", tag_mode = "IMPLICIT", optional = "true")]
    pub subject_unique_id: Option<BitStringRef<'a>>,
    #[asn1(context_specific = "3", optional = "true")]
    pub extensions: Option<Vec<Extension<'a>>>,
}
)";

// One variant sets EXPLICIT against the IMPLICIT of the enum, so the input has both an inherited
// and an overridden tag mode.
constexpr const char* kGeneralName = R"(
#[derive(Choice)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum GeneralName<'a> {
    #[asn1(context_specific = "1", type = "IA5String")] Rfc822Name(&'a str),
    #[asn1(context_specific = "2", type = "IA5String")] DnsName(&'a str),
    #[asn1(context_specific = "4", tag_mode = "EXPLICIT", constructed = "true")] DirectoryName(Name<'a>),
    #[asn1(context_specific = "6", type = "IA5String")] Uri(&'a str),
    #[asn1(context_specific = "7", type = "OCTET STRING")] IpAddress(&'a [u8]),
    #[asn1(context_specific = "8")] RegisteredId(ObjectIdentifier),
}
)";

// The item as the compiler's side sends it, so that each run pays for reading the byte form too.
std::string wire_of(const char* source) {
  qd::FixedSpan spans(1);
  std::string wire;
  qd::encode_wire(qd::lex(source, spans).value(), wire);
  return wire;
}

// Lexing the source and encoding it happen once, before the loop, and are not timed. Each
// iteration decodes the bytes, runs the derive and encodes its result.
void expand(benchmark::State& state, qd::Derive derive, const char* source) {
  const std::string wire = wire_of(source);
  for (auto _ : state) {
    auto tokens = qd::decode_wire(reinterpret_cast<const std::uint8_t*>(wire.data()), wire.size());
    // A fresh string for each run, so that growing the output is part of the measured time and no
    // run inherits capacity from the one before.
    std::string out;
    qd::encode_wire(qd::derive(derive, tokens.value()), out);
    // Nothing else reads `out`; without this the compiler could drop work whose result is unused.
    benchmark::DoNotOptimize(out);
  }
}

// Items that grow in one direction only, so that the time per field or variant shows whether the
// cost stays linear.
std::string wide_sequence(std::int64_t fields) {
  std::string source = "#[derive(Sequence)] pub struct Wide<'a> {";
  for (std::int64_t i = 0; i < fields; ++i) {
    // Odd fields borrow and even ones do not: two fields give `pub f0: u64,pub f1:
    // OctetStringRef<'a>,`.
    source += "pub f" + std::to_string(i) + (i % 2 ? ": OctetStringRef<'a>," : ": u64,");
  }
  return source + "}";
}

std::string wide_choice(std::int64_t variants) {
  std::string source = "#[derive(Choice)] pub enum Wide<'a> {";
  for (std::int64_t i = 0; i < variants; ++i) {
    // The index is both the variant's name and its tag number, so no two variants share a tag.
    const std::string n = std::to_string(i);
    source += "#[asn1(context_specific = \"" + n + "\")] V" + n + "(OctetStringRef<'a>),";
  }
  return source + "}";
}

// Every component of a SET has a tag of its own.
std::string wide_set(std::int64_t components) {
  std::string source = "#[derive(Set)] pub struct Wide<'a> {";
  for (std::int64_t i = 0; i < components; ++i) {
    const std::string n = std::to_string(i);
    source += "#[asn1(context_specific = \"" + n + "\")] pub f" + n + ": OctetStringRef<'a>,";
  }
  return source + "}";
}

// `derive` is only the name put into the attribute text; the derive that runs is passed to
// `expand_wide` separately. Discriminants are written out and count from 0, as in `V0 = 0,V1 =
// 1,`.
std::string wide_enum(const char* derive, std::int64_t variants) {
  std::string source = std::string("#[derive(") + derive + ")] #[repr(u32)] pub enum Wide {";
  for (std::int64_t i = 0; i < variants; ++i) source += "V" + std::to_string(i) + " = " + std::to_string(i) + ",";
  return source + "}";
}

std::string wide_value_ord(std::int64_t variants) {
  std::string source = "#[derive(ValueOrd)] pub enum Wide<'a> {";
  for (std::int64_t i = 0; i < variants; ++i) source += "V" + std::to_string(i) + "(OctetStringRef<'a>),";
  return source + "}";
}

// `source` must be built with `state.range(0)` members, because the counter divides by that
// number. The rate is members times iterations over elapsed time, and the inversion turns it into
// seconds per member: 50 µs for 1000 members shows as 50 ns. A figure that stays flat as the range
// grows means linear cost.
void expand_wide(benchmark::State& state, qd::Derive derive, const std::string& source) {
  expand(state, derive, source.c_str());
  state.counters["per_member"] =
      benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                                  benchmark::Counter::kInvert);
}

void sequence_fields(benchmark::State& state) {
  expand_wide(state, qd::Derive::Sequence, wide_sequence(state.range(0)));
}
void set_components(benchmark::State& state) { expand_wide(state, qd::Derive::Set, wide_set(state.range(0))); }
void choice_variants(benchmark::State& state) { expand_wide(state, qd::Derive::Choice, wide_choice(state.range(0))); }
void enumerated_variants(benchmark::State& state) {
  expand_wide(state, qd::Derive::Enumerated, wide_enum("Enumerated", state.range(0)));
}
void value_ord_variants(benchmark::State& state) {
  expand_wide(state, qd::Derive::ValueOrd, wide_value_ord(state.range(0)));
}

// The arguments after the label are passed to `expand` behind `state`.
BENCHMARK_CAPTURE(expand, sequence_tbs_certificate, qd::Derive::Sequence, kTbsCertificate);
BENCHMARK_CAPTURE(expand, choice_general_name, qd::Derive::Choice, kGeneralName);
BENCHMARK_CAPTURE(expand, value_ord_tbs_certificate, qd::Derive::ValueOrd, kTbsCertificate);

// The sizes are 1, 10, 100, 1000 and 10000.
BENCHMARK(sequence_fields)->RangeMultiplier(10)->Range(1, 10000);
BENCHMARK(set_components)->RangeMultiplier(10)->Range(10, 10000);
BENCHMARK(choice_variants)->RangeMultiplier(10)->Range(1, 10000);
BENCHMARK(enumerated_variants)->RangeMultiplier(10)->Range(1, 10000);
// Steps of 16 give 1, 16, 256, 4096 and 65536 variants, beyond the 10000 at which the other series
// end.
BENCHMARK(value_ord_variants)->RangeMultiplier(16)->Range(1, 65536);

}  // namespace

BENCHMARK_MAIN();
