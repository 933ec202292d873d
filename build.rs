//! Compiles the C++ core into a static library that the proc-macro links.

use std::env;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::{Command, Output};
use std::sync::atomic::{AtomicBool, AtomicUsize, Ordering};
use std::thread;

const CORE_DIR: &str = "core";
// Measured with bench/expand_bench: -O0 expands about eighteen times slower, and -O2 builds longer
// without expanding faster.
const OPT_LEVEL: &str = "-O1";

fn main() {
    let out_dir = PathBuf::from(env::var("OUT_DIR").expect("OUT_DIR is set by cargo"));
    let cxx = env::var("CXX").unwrap_or_else(|_| "c++".to_owned());
    let ar = env::var("AR").unwrap_or_else(|_| "ar".to_owned());
    let extra_flags: Vec<String> = env::var("CXXFLAGS")
        .map(|f| f.split_whitespace().map(str::to_owned).collect())
        .unwrap_or_default();
    for var in ["CXX", "CXXFLAGS", "AR"] {
        println!("cargo:rerun-if-env-changed={var}");
    }

    let mut sources = Vec::new();
    collect_files(Path::new(CORE_DIR), &mut sources);
    sources.sort();
    // New files show up through the directory itself.
    println!("cargo:rerun-if-changed={CORE_DIR}");
    for file in &sources {
        println!("cargo:rerun-if-changed={}", file.display());
    }
    let cpp_sources: Vec<&PathBuf> = sources
        .iter()
        .filter(|p| p.extension().is_some_and(|e| e == "cpp"))
        .collect();

    let obj_dir = out_dir.join("obj");
    fs::create_dir_all(&obj_dir).expect("create object directory");
    let jobs = env::var("NUM_JOBS")
        .ok()
        .and_then(|n| n.parse::<usize>().ok())
        .or_else(|| thread::available_parallelism().ok().map(|n| n.get()))
        .unwrap_or(1)
        .max(1);

    let objects: Vec<PathBuf> = cpp_sources
        .iter()
        .map(|src| obj_dir.join(object_name(src)))
        .collect();
    let next = AtomicUsize::new(0);
    let failed = AtomicBool::new(false);
    thread::scope(|scope| {
        for _ in 0..jobs.min(cpp_sources.len()) {
            scope.spawn(|| loop {
                let i = next.fetch_add(1, Ordering::Relaxed);
                let (Some(src), Some(object)) = (cpp_sources.get(i), objects.get(i)) else {
                    break;
                };
                let output = Command::new(&cxx)
                    .args(["-std=c++20", "-fPIC", OPT_LEVEL, "-Wall", "-Wextra", "-c"])
                    .arg(format!("-I{CORE_DIR}"))
                    .args(&extra_flags)
                    .arg(src)
                    .arg("-o")
                    .arg(object)
                    .output()
                    .unwrap_or_else(|e| panic!("cannot run the C++ compiler `{cxx}`: {e}"));
                if !report(src, &output) {
                    failed.store(true, Ordering::Relaxed);
                }
            });
        }
    });
    if failed.load(Ordering::Relaxed) {
        panic!("the C++ core failed to compile; the compiler's messages are above");
    }

    let library = out_dir.join("libquarn_derive_core.a");
    let _ = fs::remove_file(&library);
    let status = Command::new(&ar)
        .arg("crs")
        .arg(&library)
        .args(&objects)
        .status()
        .unwrap_or_else(|e| panic!("cannot run `{ar}`: {e}"));
    assert!(status.success(), "`{ar}` failed to build the core library");

    println!("cargo:rustc-link-search=native={}", out_dir.display());
    println!("cargo:rustc-link-lib=static=quarn_derive_core");
    let runtime = cxx_runtime();
    println!("cargo:rustc-link-lib=dylib={runtime}");
    // The proc-macro's native libraries do not reach the expansion viewer, which names the core
    // library itself; its C++ runtime comes from here.
    println!("cargo:rustc-link-arg-bins=-l{runtime}");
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

fn object_name(source: &Path) -> String {
    let relative = source.strip_prefix(CORE_DIR).unwrap_or(source);
    format!("{}.o", relative.to_string_lossy().replace(['/', '\\'], "_"))
}

/// Surfaces warnings as cargo warnings; gives false when the file failed to compile, after
/// printing the compiler's own message.
fn report(source: &Path, output: &Output) -> bool {
    let stderr = String::from_utf8_lossy(&output.stderr);
    if output.status.success() {
        for line in stderr.lines().filter(|l| !l.trim().is_empty()) {
            println!("cargo:warning={line}");
        }
        true
    } else {
        eprintln!("error compiling {}:\n{stderr}", source.display());
        false
    }
}

fn cxx_runtime() -> &'static str {
    let target = env::var("TARGET").unwrap_or_default();
    if target.contains("apple") || target.contains("freebsd") {
        "c++"
    } else {
        "stdc++"
    }
}
