//! Compiles the C++ core into a static library that the proc-macro links.
//!
//! The compiler is the one `CXX` names (a wrapper such as `ccache` in front is allowed), else the
//! host's usual one: `cl.exe` for MSVC targets, `c++` elsewhere. Its family decides the flags:
//! GCC and Clang drivers (`-std=c++20`, `ar`, libstdc++), the same with libc++ for Clang on Apple
//! and the BSDs or when `CXX` or `CXXFLAGS` ask for `-stdlib=libc++`, and MSVC (`/std:c++20 /EHsc`,
//! `.obj` files, `lib.exe`, and no runtime to name, as the objects name it themselves).

use std::collections::VecDeque;
use std::env;
use std::ffi::OsStr;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::{Child, Command, Output, Stdio};

const CORE_DIR: &str = "core";
const LIBRARY: &str = "quarn_derive_core";
const WIRE_DEF: &str = "core/syntax/wire.def";
const ASN1_TYPE_DEF: &str = "core/asn1_type.def";
const RUNTIME_TYPE_DEF: &str = "core/asn1_type/runtime_type.def";
// The whole-file expansion and the module compiler are the binaries' alone: a proc-macro built as a
// dependency never calls them, so they are compiled only when this variable is 1, which the
// checkout's `.cargo/config.toml` sets for every build made in it (the binaries, the tests,
// `cargo install --path .`).
const VIEWER_VAR: &str = "QUARN_DERIVE_VIEWER";
const VIEWER_DIRS: [&str; 2] = ["core/tool", "core/asn1"];
// The core is compiled as a few translation units, each including a share of the sources: the
// standard headers, which cost more than the core itself, are then read and instantiated once per
// unit instead of once per file. Names in one file's anonymous namespace therefore must not repeat
// in another file of the same unit. A unit holds about this many bytes of source at -O1 (a third
// more at -Og, which builds faster): the derive crate's core then makes one unit of each level,
// which two cores build side by side. More units only add CPU; one unit handed to the link-time
// optimiser in two partitions reads the sources once, but builds slower and costs as much.
const UNIT_BYTES: u64 = 90_000;
// A derive call spends its time in the token machinery, the wire, the lexer and the parser's
// cursor, in reading attributes, and in the field codecs' scans of user expressions: those files
// are compiled at -O1 (-O0 expands about eighteen times slower, and -O2 builds longer without
// expanding faster). The rest of the core (the item's syntax tree, literals, the derives' own
// decisions, the type tables) takes a few percent of an expansion: at -Og it builds in a quarter
// less time, and the expansion runs no more instructions than with all of it at -O1, where the
// whole core at -Og would run two fifths more. A new file is compiled at -Og until it is listed
// here. The expansion viewer and the module compiler, built only in the checkout, stay at -O1
// too. MSVC gets one moderate level, /O1, for every file.
const HOT_SOURCES: [&str; 12] = [
    "core/bridge",
    "core/lib.cpp",
    "core/syntax/token.cpp",
    "core/syntax/output.cpp",
    "core/syntax/template.cpp",
    "core/syntax/lexer.cpp",
    "core/syntax/parse.cpp",
    "core/syntax/reader_param.cpp",
    "core/syntax/diagnostics.cpp",
    "core/attributes.cpp",
    "core/attributes/name_value.cpp",
    "core/attributes/field_codec.cpp",
];

fn main() {
    let out_dir = PathBuf::from(env::var("OUT_DIR").expect("OUT_DIR is set by cargo"));
    for var in ["CXX", "CXXFLAGS", "AR", VIEWER_VAR] {
        println!("cargo:rerun-if-env-changed={var}");
    }
    let toolchain = Toolchain::from_env();

    write_wire_codes(&out_dir);
    write_rows(
        &out_dir,
        ASN1_TYPE_DEF,
        "QD_ASN1_TYPE(",
        "asn1_type!",
        "asn1_types.rs",
    );
    write_rows(
        &out_dir,
        RUNTIME_TYPE_DEF,
        "QD_RUNTIME_TYPE(",
        "runtime_type!",
        "runtime_types.rs",
    );

    let mut sources = Vec::new();
    collect_files(Path::new(CORE_DIR), &mut sources);
    sources.sort();
    // New files show up through the directory itself.
    println!("cargo:rerun-if-changed={CORE_DIR}");
    for file in &sources {
        println!("cargo:rerun-if-changed={}", file.display());
    }
    let viewer = env::var(VIEWER_VAR).is_ok_and(|v| v == "1");
    if viewer {
        // The viewer's source checks for this, to say how to build it instead of failing to link.
        println!("cargo:rustc-env=QUARN_DERIVE_CORE_HAS_VIEWER=1");
    }
    let cpp_sources: Vec<&PathBuf> = sources
        .iter()
        .filter(|p| p.extension().is_some_and(|e| e == "cpp"))
        .filter(|p| viewer || !VIEWER_DIRS.iter().any(|dir| p.starts_with(dir)))
        .collect();
    check_hot_sources(&cpp_sources);

    let obj_dir = out_dir.join("obj");
    fs::create_dir_all(&obj_dir).expect("create object directory");
    let manifest_dir = PathBuf::from(env::var("CARGO_MANIFEST_DIR").expect("set by cargo"));
    let units = write_units(&cpp_sources, &manifest_dir, &obj_dir);
    let jobs = env::var("NUM_JOBS")
        .ok()
        .and_then(|n| n.parse::<usize>().ok())
        .unwrap_or(1)
        .max(1);

    let objects: Vec<PathBuf> = units
        .iter()
        .map(|unit| {
            unit.path
                .with_extension(toolchain.family.object_extension())
        })
        .collect();
    // The compilers run side by side as child processes, at most `jobs` at once, and are waited for
    // in the order they started, each one's messages read as it is waited for.
    let mut running = VecDeque::new();
    let mut failed = false;
    for (unit, object) in units.iter().zip(&objects) {
        if running.len() == jobs {
            let (source, child) = running.pop_front().expect("at least one job runs");
            failed |= !finish(source, child, toolchain.family);
        }
        let child = toolchain
            .compile(unit, object)
            .stdin(Stdio::null())
            .stdout(Stdio::piped())
            .stderr(Stdio::piped())
            .spawn()
            .unwrap_or_else(|e| {
                panic!(
                    "cannot run the C++ compiler `{}`: {e} (set CXX to a C++20 compiler)",
                    toolchain.program
                )
            });
        running.push_back((&unit.path, child));
    }
    for (source, child) in running {
        failed |= !finish(source, child, toolchain.family);
    }
    if failed {
        panic!("the C++ core failed to compile; the compiler's messages are above");
    }

    let library = out_dir.join(toolchain.family.library_file());
    let _ = fs::remove_file(&library);
    let output = toolchain
        .archive(&library, &objects)
        .output()
        .unwrap_or_else(|e| panic!("cannot run `{}`: {e}", toolchain.archiver));
    if !output.status.success() {
        panic!(
            "`{}` failed to build the core library:\n{}{}",
            toolchain.archiver,
            String::from_utf8_lossy(&output.stdout),
            String::from_utf8_lossy(&output.stderr)
        );
    }

    println!("cargo:rustc-link-search=native={}", out_dir.display());
    println!("cargo:rustc-link-lib=static={LIBRARY}");
    if let Some(runtime) = toolchain.runtime {
        println!("cargo:rustc-link-lib=dylib={runtime}");
        // The proc-macro's native libraries do not reach the expansion viewer, which names the
        // core library itself; its C++ runtime comes from here.
        println!("cargo:rustc-link-arg-bins=-l{runtime}");
    }
}

#[derive(Clone, Copy, PartialEq, Eq)]
enum Family {
    /// GCC, Clang, Apple Clang and the drivers that take their options.
    Gnu,
    /// `cl.exe` and `clang-cl`.
    Msvc,
}

impl Family {
    fn object_extension(self) -> &'static str {
        match self {
            Family::Gnu => "o",
            Family::Msvc => "obj",
        }
    }

    fn library_file(self) -> String {
        match self {
            Family::Gnu => format!("lib{LIBRARY}.a"),
            Family::Msvc => format!("{LIBRARY}.lib"),
        }
    }
}

struct Toolchain {
    program: String,
    /// Words of `CXX` after the program (a wrapper's compiler, options), then `CXXFLAGS`.
    leading_args: Vec<String>,
    extra_flags: Vec<String>,
    family: Family,
    archiver: String,
    /// The C++ runtime library to link, when the compiler's objects do not name it themselves.
    runtime: Option<&'static str>,
    /// MSVC's C runtime, static or dynamic as the Rust target links it.
    static_crt: bool,
}

impl Toolchain {
    fn from_env() -> Self {
        let target = env::var("TARGET").unwrap_or_default();
        let msvc_target = target.contains("msvc");
        let default_cxx = if msvc_target { "cl.exe" } else { "c++" };
        let cxx = env::var("CXX").unwrap_or_else(|_| default_cxx.to_owned());
        let mut words = cxx.split_whitespace().map(str::to_owned);
        let program = words.next().unwrap_or_else(|| default_cxx.to_owned());
        let leading_args: Vec<String> = words.collect();
        let extra_flags: Vec<String> = env::var("CXXFLAGS")
            .map(|f| f.split_whitespace().map(str::to_owned).collect())
            .unwrap_or_default();
        // With a wrapper such as `ccache c++`, the compiler is the first word after it.
        let compiler = std::iter::once(&program)
            .chain(&leading_args)
            .find(|word| !is_wrapper(word))
            .unwrap_or(&program);
        let family = if is_msvc_driver(compiler) {
            Family::Msvc
        } else {
            Family::Gnu
        };
        let archiver = env::var("AR").unwrap_or_else(|_| {
            match family {
                Family::Gnu => "ar",
                Family::Msvc => "lib.exe",
            }
            .to_owned()
        });
        // Apple's and the BSDs' Clang use libc++; GCC keeps its libstdc++ everywhere.
        let libcxx = ((target.contains("apple") || target.contains("bsd")) && !is_gcc(compiler))
            || leading_args
                .iter()
                .chain(&extra_flags)
                .any(|flag| flag == "-stdlib=libc++");
        let runtime = match family {
            Family::Msvc => None,
            Family::Gnu if libcxx => Some("c++"),
            Family::Gnu => Some("stdc++"),
        };
        let static_crt = env::var("CARGO_CFG_TARGET_FEATURE")
            .is_ok_and(|features| features.split(',').any(|f| f == "crt-static"));
        Toolchain {
            program,
            leading_args,
            extra_flags,
            family,
            archiver,
            runtime,
            static_crt,
        }
    }

    fn opt_level(&self, level: Level) -> &'static str {
        match (self.family, level) {
            (Family::Gnu, Level::Hot) => "-O1",
            (Family::Gnu, Level::Rest) => "-Og",
            (Family::Msvc, _) => "/O1",
        }
    }

    fn compile(&self, unit: &Unit, object: &Path) -> Command {
        let source = &unit.path;
        let mut command = Command::new(&self.program);
        command.args(&self.leading_args);
        match self.family {
            Family::Gnu => {
                command
                    .args([
                        "-std=c++20",
                        "-fPIC",
                        self.opt_level(unit.level),
                        "-Wall",
                        "-Wextra",
                    ])
                    .arg(format!("-I{CORE_DIR}"))
                    .args(&self.extra_flags)
                    .arg("-c")
                    .arg(source)
                    .arg("-o")
                    .arg(object);
            }
            Family::Msvc => {
                let crt = if self.static_crt { "/MT" } else { "/MD" };
                command
                    .args([
                        "/nologo",
                        "/std:c++20",
                        "/EHsc",
                        self.opt_level(unit.level),
                        "/W3",
                        crt,
                    ])
                    .arg(format!("/I{CORE_DIR}"))
                    .args(&self.extra_flags)
                    .arg("/c")
                    .arg(source)
                    .arg(concat_os("/Fo", object));
            }
        }
        command
    }

    fn archive(&self, library: &Path, objects: &[PathBuf]) -> Command {
        let mut command = Command::new(&self.archiver);
        match self.family {
            Family::Gnu => {
                command.arg("crs").arg(library);
            }
            Family::Msvc => {
                command.arg("/nologo").arg(concat_os("/OUT:", library));
            }
        }
        command.args(objects);
        command
    }
}

fn file_stem(program: &str) -> String {
    Path::new(program)
        .file_stem()
        .and_then(OsStr::to_str)
        .unwrap_or(program)
        .to_ascii_lowercase()
}

fn is_wrapper(program: &str) -> bool {
    matches!(file_stem(program).as_str(), "ccache" | "sccache" | "distcc")
}

fn is_gcc(program: &str) -> bool {
    let stem = file_stem(program);
    stem.starts_with("g++") || stem.starts_with("gcc") || stem.contains("-g++")
}

fn is_msvc_driver(program: &str) -> bool {
    matches!(file_stem(program).as_str(), "cl" | "clang-cl")
}

fn concat_os(prefix: &str, path: &Path) -> std::ffi::OsString {
    let mut joined = std::ffi::OsString::from(prefix);
    joined.push(path);
    joined
}

/// Gives the Rust side the codes of the wire form from the file the core includes:
/// `QD_WIRE_TAG(GroupOpen, '(')` becomes `pub const TAG_GROUP_OPEN: u8 = b'(';`.
fn write_wire_codes(out_dir: &Path) {
    println!("cargo:rerun-if-changed={WIRE_DEF}");
    let def = fs::read_to_string(WIRE_DEF).expect("read the wire form");
    let mut rust = String::new();
    for line in def.lines() {
        let Some((kind, entry)) = line
            .strip_prefix("QD_WIRE_")
            .and_then(|rest| rest.strip_suffix(')'))
            .and_then(|rest| rest.split_once('('))
        else {
            continue;
        };
        let (name, value) = entry
            .split_once(", ")
            .expect("a wire entry is (name, value)");
        let ty = match kind {
            "TAG" | "DELIMITER" | "STATUS" => "u8",
            "DERIVE" | "SPAN" => "u32",
            "SET" => "&str",
            _ => panic!("unknown kind of wire entry: {line}"),
        };
        let value = if value.starts_with('\'') {
            format!("b{value}")
        } else {
            value.to_owned()
        };
        let mut constant = String::new();
        for (i, c) in name.char_indices() {
            if c.is_ascii_uppercase() && i > 0 {
                constant.push('_');
            }
            constant.push(c.to_ascii_uppercase());
        }
        rust += &format!("pub const {kind}_{constant}: {ty} = {value};\n");
    }
    fs::write(out_dir.join("wire.rs"), rust).expect("write the wire codes");
}

/// Gives a test of one of the core's type tables its rows, as an array of calls of `rust_macro`
/// over the same arguments: `QD_ASN1_TYPE(BitString, "BIT STRING", ...)` becomes
/// `asn1_type!(BitString, "BIT STRING", ...),`.
fn write_rows(out_dir: &Path, def_path: &str, row_macro: &str, rust_macro: &str, file: &str) {
    println!("cargo:rerun-if-changed={def_path}");
    let def = fs::read_to_string(def_path).unwrap_or_else(|e| panic!("read {def_path}: {e}"));
    let mut rust = String::from("[\n");
    for row in def.lines().filter_map(|line| line.strip_prefix(row_macro)) {
        rust += &format!("    {rust_macro}({row},\n");
    }
    rust += "]\n";
    fs::write(out_dir.join(file), rust).unwrap_or_else(|e| panic!("write {file}: {e}"));
}

fn collect_files(dir: &Path, out: &mut Vec<PathBuf>) {
    let entries = fs::read_dir(dir).unwrap_or_else(|e| panic!("read {}: {e}", dir.display()));
    for entry in entries {
        let path = entry.expect("directory entry").path();
        if path.is_dir() {
            collect_files(&path, out);
        } else if path.extension().is_some_and(|e| e == "cpp" || e == "h") {
            out.push(path);
        }
    }
}

/// How hard the compiler works on a file of the core: see `HOT_SOURCES`.
#[derive(Clone, Copy, PartialEq, Eq)]
enum Level {
    Hot,
    Rest,
}

impl Level {
    const ALL: [Level; 2] = [Level::Hot, Level::Rest];

    fn of(source: &Path) -> Level {
        if HOT_SOURCES
            .iter()
            .chain(&VIEWER_DIRS)
            .any(|prefix| source.starts_with(prefix))
        {
            Level::Hot
        } else {
            Level::Rest
        }
    }

    fn unit_bytes(self) -> u64 {
        match self {
            Level::Hot => UNIT_BYTES,
            Level::Rest => UNIT_BYTES * 4 / 3,
        }
    }
}

/// A listed file that was renamed or split would leave its successors at -Og without a word.
fn check_hot_sources(sources: &[&PathBuf]) {
    for hot in HOT_SOURCES {
        assert!(
            sources.iter().any(|source| source.starts_with(hot)),
            "`{hot}` in build.rs's HOT_SOURCES is no C++ source of the core: list the files that \
             took its place"
        );
    }
}

struct Unit {
    path: PathBuf,
    level: Level,
}

/// Splits the sources of each level, in order, into units of about as many bytes each, and writes
/// each unit as a file that includes its sources; gives the units, the hot ones first. Past the
/// standard headers, which every unit reads, a unit's compile time follows the machine code it
/// makes, and that follows the length of its sources: split by the count of files, two units made
/// 118 and 209 KB of code and the build waited for the second; split by length, 171 and 163 KB.
///
/// An inline function that several units use is compiled into each of them, and the linker keeps
/// the first copy it loads: the hot units come first in the library and hold the entry point that
/// the proc-macro calls, so that they are loaded first and the hot code calls their -O1 copies
/// (the -Og copies cost an expansion about 1% more instructions).
fn write_units(sources: &[&PathBuf], manifest_dir: &Path, dir: &Path) -> Vec<Unit> {
    let mut units = Vec::new();
    for level in Level::ALL {
        let paths: Vec<PathBuf> = sources
            .iter()
            .filter(|source| Level::of(source) == level)
            .map(|source| manifest_dir.join(source))
            .collect();
        let lengths: Vec<u64> = paths
            .iter()
            .map(|path| fs::metadata(path).map_or(1, |m| m.len().max(1)))
            .collect();
        let total: u64 = lengths.iter().sum();
        if total == 0 {
            continue;
        }
        let count = ((total + level.unit_bytes() / 2) / level.unit_bytes()).max(1);
        let mut texts = vec![String::new(); count as usize];
        let mut before = 0;
        for (path, length) in paths.iter().zip(&lengths) {
            // A file goes to the unit that holds its middle byte.
            let unit = ((before + length / 2) * count / total) as usize;
            before += length;
            texts[unit] += &format!("#include \"{}\"\n", path.display());
        }
        for text in texts {
            let path = dir.join(format!("core_{}.cpp", units.len()));
            fs::write(&path, text).expect("write a translation unit");
            units.push(Unit { path, level });
        }
    }
    units
}

fn finish(source: &Path, child: Child, family: Family) -> bool {
    let output = child
        .wait_with_output()
        .unwrap_or_else(|e| panic!("cannot wait for the C++ compiler: {e}"));
    report(source, &output, family)
}

/// Surfaces warnings as cargo warnings; gives false when the file failed to compile, after
/// printing the compiler's own message. `cl.exe` writes its diagnostics to standard output, after
/// the name of the file it compiles.
fn report(source: &Path, output: &Output, family: Family) -> bool {
    let stdout = String::from_utf8_lossy(&output.stdout);
    let stderr = String::from_utf8_lossy(&output.stderr);
    let file_name = source.file_name().and_then(OsStr::to_str).unwrap_or("");
    let messages: Vec<&str> = match family {
        Family::Gnu => stderr.lines().collect(),
        Family::Msvc => stdout
            .lines()
            .filter(|line| line.trim() != file_name)
            .chain(stderr.lines())
            .collect(),
    };
    if output.status.success() {
        for line in messages.iter().filter(|l| !l.trim().is_empty()) {
            println!("cargo:warning={line}");
        }
        true
    } else {
        eprintln!(
            "error compiling {}:\n{}",
            source.display(),
            messages.join("\n")
        );
        false
    }
}
