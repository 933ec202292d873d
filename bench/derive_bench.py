#!/usr/bin/env python3
"""Measures the derives against a syn-based peer, side by side in one run, and prints the table.

The peer is the derive of Debian's `asn1` crate (librust-asn1-dev: `Asn1Read`/`Asn1Write`, built
on syn 1 and quote), an unrelated DER library, given the same X.509-like structure. Every figure is
taken in the same interleaved rounds, so that the shared machine's noise falls on both sides alike;
the table gives medians over the rounds and the ratio project / peer.

Figures, per generated struct where it says so:
  derive step      rustc's `expand_crate` of the crate with the derive minus that of the same crate
                   with the derive's output pasted in (what the derive itself costs)
  floor            the same for a derive that returns nothing: handing the tokens over at all
  output floor     the same for a derive that does no work of its own but hand back the project's
                   output for the item, token by token as a derive must (built as the project's
                   proc-macro is, without optimisation): what any derive with that output costs
  checking         `cargo check` of the pasted crate minus that of the plain structs (what the
                   generated code costs the compiler), with type and borrow checking apart
  whole crate      wall time of `cargo check` of the crate with the derive
  one file touched `cargo check` of a crate of 500 types in 10 files, incremental as a dev build is,
                   after an edit of one file (every derive in the crate runs again); as time and,
                   with --instructions, as instructions
  clean build      building the derive crate and its dependencies from nothing, wall and CPU, on
                   all cores and on two (`taskset -c 0,1`)
  core             bench/expand_bench (Google Benchmark) for three certificate items and the
                   cost per field or variant as items grow
  CHOICE           the derive step and the checking again for as many enums in the shape of
                   X.509's GeneralName (implicit, explicit and untagged alternatives), per enum
  output           the text and the token trees that the derives add, per struct or enum
  instructions     with --instructions N: the derive steps and the checking again, as instructions
                   that valgrind counts over rustc's whole run for a workspace of N structs, which
                   a busy machine does not disturb (rustc under valgrind is slow: keep N small)

Needs the nightly toolchain (for -Ztime-passes and -Zunpretty), librust-asn1-dev, cmake,
libbenchmark-dev and, for --instructions, valgrind; scripts/setup.sh installs the Debian packages
with `--bench`.
"""

import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
DEBIAN_CRATES = "/usr/share/cargo/registry"

PROJECT_ITEM = """\
#[derive(Sequence)]
pub struct Item{i}<'a> {{
    pub serial_number: UintRef<'a>,
    pub signature: ObjectIdentifier,
    pub issuer: OctetStringRef<'a>,
    pub not_before: UtcTime,
    pub subject_public_key: BitStringRef<'a>,
    #[asn1(context_specific = "0", optional = "true")]
    pub extensions: Option<OctetStringRef<'a>>,
}}
"""
PROJECT_HEADER = """\
#![allow(dead_code, unused)]
use quarn::asn1::{BitStringRef, ObjectIdentifier, OctetStringRef, UintRef, UtcTime};
"""
PEER_ITEM = """\
#[derive(asn1::Asn1Read, asn1::Asn1Write)]
pub struct Item{i}<'a> {{
    pub serial_number: asn1::BigUint<'a>,
    pub signature: asn1::ObjectIdentifier,
    pub issuer: &'a [u8],
    pub not_before: asn1::UtcTime,
    pub subject_public_key: asn1::BitString<'a>,
    #[explicit(0)]
    pub extensions: Option<&'a [u8]>,
}}
"""
PEER_HEADER = "#![allow(dead_code, unused)]\n"
# A CHOICE in the shape of X.509's GeneralName: implicit, explicit and untagged alternatives.
PROJECT_CHOICE = """\
#[derive(Choice)]
pub enum Name{i}<'a> {{
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT")]
    Rfc822(Ia5StringRef<'a>),
    #[asn1(context_specific = "2", tag_mode = "IMPLICIT")]
    Dns(Ia5StringRef<'a>),
    #[asn1(context_specific = "4")]
    Directory(OctetStringRef<'a>),
    #[asn1(context_specific = "7", tag_mode = "IMPLICIT")]
    Ip(OctetStringRef<'a>),
    #[asn1(context_specific = "8", tag_mode = "IMPLICIT")]
    Registered(ObjectIdentifier),
    Printable(PrintableStringRef<'a>),
}}
"""
PROJECT_CHOICE_HEADER = """\
#![allow(dead_code, unused)]
use quarn::asn1::{Ia5StringRef, ObjectIdentifier, OctetStringRef, PrintableStringRef};
"""
PEER_CHOICE = """\
#[derive(asn1::Asn1Read, asn1::Asn1Write)]
pub enum Name{i}<'a> {{
    #[implicit(1)]
    Rfc822(asn1::IA5String<'a>),
    #[implicit(2)]
    Dns(asn1::IA5String<'a>),
    #[explicit(4)]
    Directory(&'a [u8]),
    #[implicit(7)]
    Ip(&'a [u8]),
    #[implicit(8)]
    Registered(asn1::ObjectIdentifier),
    Printable(asn1::PrintableString<'a>),
}}
"""
FLOOR_MACRO = """\
use proc_macro::TokenStream;

#[proc_macro_derive(Floor, attributes(asn1))]
pub fn floor(_: TokenStream) -> TokenStream {
    TokenStream::new()
}
"""

# Hands back the project's output for `Item0` (as rustc printed it), renamed for each item. The
# printed text is lexed once per compiler run; each item then gets its tokens built one by one,
# which is the part that every derive with this output pays.
REPLAY_MACRO = """\
use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};
use std::str::FromStr;
use std::sync::OnceLock;

const OUTPUT: &str = include_str!("output.txt");

enum Token {
    Ident(String),
    Punct(char, Spacing),
    Literal(String),
    Group(Delimiter, Vec<Token>),
}

fn describe(stream: TokenStream) -> Vec<Token> {
    stream
        .into_iter()
        .map(|tree| match tree {
            TokenTree::Ident(ident) => Token::Ident(ident.to_string()),
            TokenTree::Punct(punct) => Token::Punct(punct.as_char(), punct.spacing()),
            TokenTree::Literal(literal) => Token::Literal(literal.to_string()),
            TokenTree::Group(group) => Token::Group(group.delimiter(), describe(group.stream())),
        })
        .collect()
}

fn build(tokens: &[Token], name: &str, span: Span) -> TokenStream {
    tokens
        .iter()
        .map(|token| -> TokenTree {
            match token {
                Token::Ident(text) if text == "Item0" => Ident::new(name, span).into(),
                Token::Ident(text) => match text.strip_prefix("r#") {
                    Some(raw) => Ident::new_raw(raw, span).into(),
                    None => Ident::new(text, span).into(),
                },
                Token::Punct(ch, spacing) => {
                    let mut punct = Punct::new(*ch, *spacing);
                    punct.set_span(span);
                    punct.into()
                }
                Token::Literal(text) => {
                    let mut literal = Literal::from_str(text).unwrap();
                    literal.set_span(span);
                    literal.into()
                }
                Token::Group(delimiter, inner) => {
                    let mut group = Group::new(*delimiter, build(inner, name, span));
                    group.set_span(span);
                    group.into()
                }
            }
        })
        .collect()
}

#[proc_macro_derive(Replay, attributes(asn1))]
pub fn replay(input: TokenStream) -> TokenStream {
    static TOKENS: OnceLock<Vec<Token>> = OnceLock::new();
    let tokens = TOKENS.get_or_init(|| describe(TokenStream::from_str(OUTPUT).unwrap()));
    let name = input
        .into_iter()
        .skip_while(|tree| !matches!(tree, TokenTree::Ident(i) if i.to_string() == "struct"))
        .nth(1)
        .unwrap()
        .to_string();
    build(tokens, &name, Span::mixed_site())
}
"""

# The CHOICE's crates: with the derive, with its output pasted, and the plain enums.
CHOICE_CRATES = [f"{side}_choice_{kind}" for side in ("proj", "peer") for kind in ("derive", "pasted", "plain")]

# The crate whose re-check after an edit of one file is measured.
FILES_TYPES = 500
FILES = 10

PROJECT_DEPS = {
    "quarn_derive": {"path": str(REPO)},
    "quarn": {"path": str(REPO / "quarn")},
}
PEER_DEPS = {"asn1": {"version": "0.12"}}

HELPER_ATTRIBUTE = re.compile(r"#\[(?:asn1|explicit|implicit|default)\([^\]]*\)\]\s*")
DERIVE_ATTRIBUTE = re.compile(r"#\[derive\([^\]]*\)\]\n")
# What -Zunpretty=expanded adds at the top of a crate.
EXPANDED_PRELUDE = re.compile(
    r"^(#!\[feature\(prelude_import\)\]|#\[prelude_import\]|use std::prelude::rust_\d+::\*;|"
    r"#\[macro_use\]|extern crate std;)\s*$",
    re.M,
)
TIME_PASS = re.compile(r"^time:\s+([\d.]+);.*\s(\S+)$")
# One token tree each, as a derive builds them: a group counts once, at its opening delimiter, and
# an operator of several characters as one punctuation token per character.
TOKEN = re.compile(r"'[A-Za-z_]\w*(?!')|[A-Za-z_]\w*|\"(?:[^\"\\]|\\.)*\"|'(?:[^'\\]|\\.)+'|\d[\w.]*|[^\s\w)\]}]")


def token_count(text):
    return len(TOKEN.findall(text))


def toml_table(deps):
    lines = []
    for name, spec in deps.items():
        fields = ", ".join(f'{key} = "{value}"' for key, value in spec.items())
        lines.append(f"{name} = {{ {fields} }}")
    return "\n".join(lines)


def write_crate(ws, name, source, deps, proc_macro=False):
    crate = ws / name
    (crate / "src").mkdir(parents=True, exist_ok=True)
    lib = "\n[lib]\nproc-macro = true\n" if proc_macro else ""
    (crate / "Cargo.toml").write_text(
        f'[package]\nname = "{name}"\nversion = "0.0.0"\nedition = "2021"\npublish = false\n{lib}'
        f"\n[dependencies]\n{toml_table(deps)}\n"
    )
    (crate / "src" / "lib.rs").write_text(source)


def cargo(toolchain, *args, cwd, env=None, cpus=None, incremental=False):
    """Runs cargo; gives (wall seconds, stdout, stderr)."""
    # proc-macro2 turns on unstable features when it sees a nightly compiler; the peer is measured
    # as it builds on stable.
    # Incremental caches would let a re-check skip the work being measured, except where that is
    # what is measured; those builds have a target directory of their own, so that switching does
    # not rebuild the path dependencies every time.
    env = dict(env or os.environ, RUSTFLAGS="-Zallow-features=",
               CARGO_INCREMENTAL="1" if incremental else "0")
    if incremental:
        env["CARGO_TARGET_DIR"] = str(Path(cwd) / "target-incremental")
    command = ["cargo", f"+{toolchain}", *args]
    if cpus:
        command = ["taskset", "-c", cpus, *command]
    start = time.perf_counter()
    process = subprocess.Popen(
        command, cwd=cwd, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True
    )
    stdout, stderr = process.communicate()
    wall = time.perf_counter() - start
    # communicate() has reaped the child; its rusage went into RUSAGE_CHILDREN.
    if process.returncode != 0:
        sys.exit(f"`{' '.join(command)}` failed:\n{stderr[-4000:]}")
    return wall, stdout, stderr


def children_cpu():
    usage = os.times()
    return usage.children_user + usage.children_system


def generate(ws, structs, toolchain):
    shutil.rmtree(ws, ignore_errors=True)
    ws.mkdir(parents=True)
    # The peer and its syn come from Debian's crate folder; crates.io need not be reachable. The
    # workspace lies inside the checkout, whose configuration would add the viewer's part of the
    # core to the derive crate, which a user's build does not compile.
    (ws / ".cargo").mkdir()
    (ws / ".cargo" / "config.toml").write_text(
        '[source.crates-io]\nreplace-with = "debian-packages"\n\n'
        f'[source.debian-packages]\ndirectory = "{DEBIAN_CRATES}"\n\n[net]\noffline = true\n\n'
        '[env]\nQUARN_DERIVE_VIEWER = "0"\n'
    )
    crates = ["proj_derive", "proj_pasted", "proj_plain", "peer_derive", "peer_pasted",
              "peer_plain", "floor_macro", "floor", "replay_macro", "replay", "proj_build",
              "peer_build", "proj_files", "peer_files", *CHOICE_CRATES]
    (ws / "Cargo.toml").write_text(
        '[workspace]\nresolver = "2"\nmembers = [' + ", ".join(f'"{c}"' for c in crates) + "]\n"
    )
    proj, plain_proj, plain_peer = write_shape(ws, "", "Sequence", PROJECT_HEADER, PROJECT_ITEM,
                                               PEER_ITEM, structs)
    write_crate(ws, "floor_macro", FLOOR_MACRO, {}, proc_macro=True)
    floor = proj.replace("use quarn_derive::Sequence;", "use floor_macro::Floor;")
    write_crate(ws, "floor", floor.replace("#[derive(Sequence)]", "#[derive(Floor)]"),
                {"quarn": PROJECT_DEPS["quarn"], "floor_macro": {"path": "../floor_macro"}})
    write_crate(ws, "replay_macro", REPLAY_MACRO, {}, proc_macro=True)
    replay = proj.replace("use quarn_derive::Sequence;", "use replay_macro::Replay as Sequence;")
    write_crate(ws, "replay", replay, {"quarn": PROJECT_DEPS["quarn"],
                                       "replay_macro": {"path": "../replay_macro"}})
    # What a clean build compiles: the derive crate and its dependencies (cargo cannot build a
    # package that is only ever a host dependency by itself).
    write_crate(ws, "proj_build", "", {"quarn_derive": PROJECT_DEPS["quarn_derive"]})
    write_crate(ws, "peer_build", "", {"asn1_derive": {"version": "0.12"}})
    write_files_crate(ws, "proj_files", PROJECT_HEADER + "use quarn_derive::Sequence;\n",
                      PROJECT_ITEM, PROJECT_DEPS)
    write_files_crate(ws, "peer_files", PEER_HEADER, PEER_ITEM, PEER_DEPS)
    _, plain_choice_proj, plain_choice_peer = write_shape(
        ws, "choice_", "Choice", PROJECT_CHOICE_HEADER, PROJECT_CHOICE, PEER_CHOICE, structs)
    # Placeholders, so that the workspace resolves before the expansions exist.
    for side, deps in (("proj", PROJECT_DEPS), ("peer", PEER_DEPS)):
        write_crate(ws, f"{side}_pasted", "", deps)
        write_crate(ws, f"{side}_choice_pasted", "", deps)
    sizes = {}
    for side, shape, plain in (("proj", "", plain_proj), ("peer", "", plain_peer),
                               ("proj", "choice_", plain_choice_proj), ("peer", "choice_", plain_choice_peer)):
        _, expanded, _ = cargo(toolchain, "rustc", "-q", "-p", f"{side}_{shape}derive", "--profile", "check",
                               "--", "-Zunpretty=expanded", cwd=ws)
        pasted = HELPER_ATTRIBUTE.sub("", EXPANDED_PRELUDE.sub("", expanded))
        (ws / f"{side}_{shape}pasted" / "src" / "lib.rs").write_text(pasted)
        sizes[f"{side}_{shape}bytes"] = (len(pasted) - len(plain)) / structs
        sizes[f"{side}_{shape}tokens"] = (token_count(pasted) - token_count(plain)) / structs
        if side == "proj" and not shape:
            (ws / "replay_macro" / "src" / "output.txt").write_text(first_item_output(pasted))
    return sizes


def write_shape(ws, shape, derive, header, item, peer_item, structs):
    """The crates of one shape of item, on both sides: with the derive and plain. Gives the
    project's source with the derive and the plain sources of both sides."""
    proj = header + f"use quarn_derive::{derive};\n\n" + "\n".join(
        item.format(i=i) for i in range(structs))
    peer = PEER_HEADER + "\n" + "\n".join(peer_item.format(i=i) for i in range(structs))
    plain_proj = HELPER_ATTRIBUTE.sub("", DERIVE_ATTRIBUTE.sub("", proj))
    plain_peer = HELPER_ATTRIBUTE.sub("", DERIVE_ATTRIBUTE.sub("", peer))
    write_crate(ws, f"proj_{shape}derive", proj, PROJECT_DEPS)
    write_crate(ws, f"proj_{shape}plain", plain_proj.replace(f"use quarn_derive::{derive};\n", ""),
                {"quarn": PROJECT_DEPS["quarn"]})
    write_crate(ws, f"peer_{shape}derive", peer, PEER_DEPS)
    write_crate(ws, f"peer_{shape}plain", plain_peer, PEER_DEPS)
    return proj, plain_proj, plain_peer


def write_files_crate(ws, name, header, item, deps):
    """A crate of FILES_TYPES items spread evenly over FILES modules, one file each."""
    per_file = FILES_TYPES // FILES
    modules = "".join(f"pub mod m{f};\n" for f in range(FILES))
    write_crate(ws, name, modules, deps)
    for f in range(FILES):
        items = "\n".join(item.format(i=i) for i in range(f * per_file, (f + 1) * per_file))
        (ws / name / "src" / f"m{f}.rs").write_text(header + "\n" + items)


def edit_one_file(ws, crate, mark):
    """Changes the text of the crate's first module, as an edit does, so that its hash changes."""
    module = ws / crate / "src" / "m0.rs"
    text = module.read_text()
    module.write_text(text[:text.rindex("\n// edit")] if "\n// edit" in text else text)
    with module.open("a") as out:
        out.write(f"\n// edit {mark}\n")


def touched_round(ws, toolchain, crate, mark):
    edit_one_file(ws, crate, mark)
    wall, _, _ = cargo(toolchain, "check", "-q", "-p", crate, cwd=ws, incremental=True)
    return wall


def first_item_output(pasted):
    """What the derive wrote for `Item0`: from the end of its struct to the next struct."""
    start = pasted.index("\n}\n", pasted.index("pub struct Item0")) + 3
    end = pasted.find("pub struct Item1", start)
    return pasted[start:] if end < 0 else pasted[start:end]


def time_passes(stderr):
    passes = {}
    for line in stderr.splitlines():
        match = TIME_PASS.match(line.strip())
        if match:
            passes[match.group(2)] = passes.get(match.group(2), 0.0) + float(match.group(1))
    return passes


def check_round(ws, toolchain, crate):
    (ws / crate / "src" / "lib.rs").touch()
    wall, _, stderr = cargo(toolchain, "rustc", "-q", "-p", crate, "--profile", "check", "--",
                            "-Ztime-passes", cwd=ws)
    passes = time_passes(stderr)
    passes["wall"] = wall
    return passes


def clean_build_round(ws, toolchain, package, cpus):
    with tempfile.TemporaryDirectory(prefix="derive-bench-") as target:
        env = dict(os.environ, CARGO_TARGET_DIR=target)
        before = children_cpu()
        wall, _, _ = cargo(toolchain, "build", "-q", "-p", package, cwd=ws, env=env, cpus=cpus)
        return wall, children_cpu() - before


def core_figures(build_dir):
    subprocess.run(["cmake", "-S", str(REPO), "-B", str(build_dir), "-G", "Ninja", "-DQD_BENCH=ON",
                    "-DCMAKE_BUILD_TYPE=None", "-DCMAKE_CXX_FLAGS=-O1"], check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", str(build_dir), "--target", "expand_bench"], check=True,
                   stdout=subprocess.DEVNULL)
    result = subprocess.run([str(build_dir / "expand_bench"), "--benchmark_format=json",
                             "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"],
                            check=True, capture_output=True, text=True)
    figures = {}
    for bench in json.loads(result.stdout)["benchmarks"]:
        if bench.get("aggregate_name") != "median":
            continue
        name = bench["run_name"]
        scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[bench["time_unit"]]
        figures[name] = (bench["cpu_time"] * scale, bench.get("per_member"))
    return figures


def rustc_command(ws, toolchain, crate, incremental=False):
    """The rustc command that cargo runs to check `crate`, as a shell command line."""
    (ws / crate / "src" / "lib.rs").touch()
    _, _, stderr = cargo(toolchain, "rustc", "-v", "-p", crate, "--profile", "check", cwd=ws,
                         incremental=incremental)
    running = [line.strip() for line in stderr.splitlines() if line.strip().startswith("Running `")]
    return running[-1][len("Running `"):-1]


def instructions(ws, toolchain, crate, incremental=False):
    """Instructions of one whole rustc run checking `crate`, as valgrind counts them; incremental,
    the run after an edit of one file, the caches written by the run before it."""
    command = rustc_command(ws, toolchain, crate, incremental)
    env = dict(os.environ, RUSTFLAGS="-Zallow-features=", CARGO_INCREMENTAL="0")
    if incremental:
        subprocess.run(command, shell=True, cwd=ws, env=env, check=True, capture_output=True)
        edit_one_file(ws, crate, "counted")
    profile = ws / "callgrind.out"
    result = subprocess.run(f"valgrind --tool=callgrind --callgrind-out-file={profile} {command}",
                            shell=True, cwd=ws, env=env, capture_output=True, text=True)
    counted = re.search(r"Collected : (\d+)", result.stderr)
    if counted is None:
        sys.exit(f"valgrind did not count `{crate}`:\n{result.stderr[-4000:]}")
    return int(counted.group(1))


def instruction_rows(out, structs, toolchain):
    ws = out / "ws-instructions"
    generate(ws, structs, toolchain)
    crates = ["proj_derive", "proj_pasted", "proj_plain", "peer_derive", "peer_pasted", "peer_plain",
              "replay", *CHOICE_CRATES]
    for crate in crates:
        cargo(toolchain, "check", "-q", "-p", crate, cwd=ws)
    counts = {crate: instructions(ws, toolchain, crate) for crate in crates}
    for side in ("proj", "peer"):
        counts[f"{side}_files"] = instructions(ws, toolchain, f"{side}_files", incremental=True)

    def per_struct(side, minuend, subtrahend):
        return (counts[f"{side}_{minuend}"] - counts[f"{side}_{subtrahend}"]) / structs / 1e3

    return [(f"derive step per struct, instructions ({structs} structs)",
             per_struct("peer", "derive", "pasted"), per_struct("proj", "derive", "pasted"), 0.35),
            (f"… the same output handed back by a derive that does nothing else ({structs} structs)",
             per_struct("peer", "derive", "pasted"),
             (counts["replay"] - counts["proj_pasted"]) / structs / 1e3, None),
            (f"checking the generated code per struct, instructions ({structs} structs)",
             per_struct("peer", "pasted", "plain"), per_struct("proj", "pasted", "plain"), 0.8),
            (f"CHOICE: derive step per enum, instructions ({structs} enums)",
             per_struct("peer", "choice_derive", "choice_pasted"),
             per_struct("proj", "choice_derive", "choice_pasted"), 0.35),
            (f"CHOICE: checking the generated code per enum, instructions ({structs} enums)",
             per_struct("peer", "choice_pasted", "choice_plain"),
             per_struct("proj", "choice_pasted", "choice_plain"), 0.8),
            (f"`cargo check` of {FILES_TYPES} types after an edit of one file, instructions",
             counts["peer_files"] / 1e3, counts["proj_files"] / 1e3, 1.0)]


def median(values):
    return statistics.median(values) if values else float("nan")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--structs", type=int, default=2000)
    parser.add_argument("--rounds", type=int, default=10)
    parser.add_argument("--toolchain", default="nightly")
    parser.add_argument("--out", type=Path, default=REPO / "target" / "derive-bench")
    parser.add_argument("--no-clean-build", action="store_true", help="leave out the clean builds")
    parser.add_argument("--no-core", action="store_true", help="leave out bench/expand_bench")
    parser.add_argument("--instructions", type=int, metavar="N", default=0,
                        help="also count instructions under valgrind, on N structs")
    args = parser.parse_args()

    ws = args.out / "ws"
    sizes = generate(ws, args.structs, args.toolchain)
    crates = ["proj_derive", "proj_pasted", "proj_plain", "peer_derive", "peer_pasted", "peer_plain",
              "floor", "replay", *CHOICE_CRATES]
    for crate in crates:  # warm: dependencies built once, outside the rounds
        cargo(args.toolchain, "check", "-q", "-p", crate, cwd=ws)
    for crate in ("proj_files", "peer_files"):  # the incremental caches that an edit starts from
        cargo(args.toolchain, "check", "-q", "-p", crate, cwd=ws, incremental=True)
    checks = {crate: [] for crate in crates}
    touched = {"proj_files": [], "peer_files": []}
    builds = {key: [] for key in ("proj", "peer", "proj2", "peer2")}
    packages = {"proj": "proj_build", "peer": "peer_build"}
    for round_index in range(args.rounds):
        print(f"round {round_index + 1}/{args.rounds}", file=sys.stderr)
        for crate in crates:
            checks[crate].append(check_round(ws, args.toolchain, crate))
        for crate, walls in touched.items():
            walls.append(touched_round(ws, args.toolchain, crate, round_index))
        if not args.no_clean_build:
            for side, package in packages.items():
                builds[side].append(clean_build_round(ws, args.toolchain, package, None))
                builds[side + "2"].append(clean_build_round(ws, args.toolchain, package, "0,1"))

    n = args.structs

    def per_struct(minuend, subtrahend, pass_name):
        return median([(a.get(pass_name, 0.0) - b.get(pass_name, 0.0)) / n * 1e6
                       for a, b in zip(checks[minuend], checks[subtrahend])])

    rows = []

    def row(figure, peer, project, unit, target=None):
        ratio = project / peer if peer else float("nan")
        met = "" if target is None else ("met" if ratio <= target else "not met")
        rows.append(f"| {figure} | {peer:,.1f} {unit} | {project:,.1f} {unit} | {ratio:.2f} | {met} |")

    row("derive step per struct (expand_crate, derive minus pasted)",
        per_struct("peer_derive", "peer_pasted", "expand_crate"),
        per_struct("proj_derive", "proj_pasted", "expand_crate"), "µs", 0.35)
    row("… the same output handed back by a derive that does nothing else (peer: its derive step)",
        per_struct("peer_derive", "peer_pasted", "expand_crate"),
        per_struct("replay", "proj_pasted", "expand_crate"), "µs")
    for name, label in (("total", "checking the generated code per struct (pasted minus plain)"),
                        ("type_check_crate", "… of it type checking"),
                        ("MIR_borrow_checking", "… of it borrow checking")):
        row(label, per_struct("peer_pasted", "peer_plain", name) / 1e3,
            per_struct("proj_pasted", "proj_plain", name) / 1e3, "ms", 0.8 if name == "total" else None)
    row("CHOICE: derive step per enum (expand_crate, derive minus pasted)",
        per_struct("peer_choice_derive", "peer_choice_pasted", "expand_crate"),
        per_struct("proj_choice_derive", "proj_choice_pasted", "expand_crate"), "µs", 0.35)
    row("CHOICE: checking the generated code per enum (pasted minus plain)",
        per_struct("peer_choice_pasted", "peer_choice_plain", "total") / 1e3,
        per_struct("proj_choice_pasted", "proj_choice_plain", "total") / 1e3, "ms", 0.8)
    row("whole crate `cargo check` (wall)", median([c["wall"] for c in checks["peer_derive"]]),
        median([c["wall"] for c in checks["proj_derive"]]), "s")
    row(f"`cargo check` of {FILES_TYPES} types in {FILES} files after an edit of one (wall)",
        median(touched["peer_files"]), median(touched["proj_files"]), "s", 1.0)
    if not args.no_clean_build:
        row("clean build of the derive crate, wall", median([b[0] for b in builds["peer"]]),
            median([b[0] for b in builds["proj"]]), "s", 1.0)
        row("clean build of the derive crate, CPU", median([b[1] for b in builds["peer"]]),
            median([b[1] for b in builds["proj"]]), "s", 1.0)
        row("clean build on two cores, wall", median([b[0] for b in builds["peer2"]]),
            median([b[0] for b in builds["proj2"]]), "s", 1.0)
    for figure, peer, project, target in (instruction_rows(args.out, args.instructions, args.toolchain)
                                          if args.instructions else []):
        row(figure, peer, project, "k", target)
    row("output text per struct", sizes["peer_bytes"], sizes["proj_bytes"], "B")
    row("output tokens per struct", sizes["peer_tokens"], sizes["proj_tokens"], "")
    row("CHOICE: output text per enum", sizes["peer_choice_bytes"], sizes["proj_choice_bytes"], "B")
    row("CHOICE: output tokens per enum", sizes["peer_choice_tokens"], sizes["proj_choice_tokens"], "")
    floor = per_struct("floor", "proj_plain", "expand_crate")

    lines = [f"{n} structs, {args.rounds} interleaved rounds, medians; {os.cpu_count()} cores; "
             f"peer: asn1_derive (syn) from Debian",
             "", "| figure | peer | project | ratio | target |", "|---|---|---|---|---|", *rows,
             "", f"Handing the tokens to a derive that returns nothing: {floor:.1f} µs per struct."]
    if not args.no_core:
        lines += ["", "Core alone (bench/expand_bench, -O1, CPU time, medians of 5):", "",
                  "| item | µs | µs per field or variant |", "|---|---|---|"]
        for name, (micros, per_member) in core_figures(args.out / "core").items():
            member = "" if per_member is None else f"{per_member * 1e6:.2f}"
            lines.append(f"| {name} | {micros:,.1f} | {member} |")
    table = "\n".join(lines)
    (args.out / "table.md").write_text(table + "\n")
    print(table)


if __name__ == "__main__":
    main()
