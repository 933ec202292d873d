//! The expansion viewer shows, token for token, what the compiler expands, and reports errors as
//! the compiler does.

use std::path::{Path, PathBuf};
use std::process::{Command, Output, Stdio};
use std::str::FromStr;
use std::sync::OnceLock;

use proc_macro2::{Delimiter, TokenStream, TokenTree};

/// The viewer, built once by the cargo that runs these tests, in the repository's own target
/// directory: this package's dependencies cannot name another package's binary.
fn viewer_binary() -> &'static Path {
    static BINARY: OnceLock<PathBuf> = OnceLock::new();
    BINARY.get_or_init(|| {
        let target = root().join("target");
        let cargo = std::env::var_os("CARGO").unwrap_or_else(|| "cargo".into());
        let status = Command::new(cargo)
            .args(["build", "--quiet", "--bin", "quarn-expand"])
            .arg("--target-dir")
            .arg(&target)
            .current_dir(root())
            .status()
            .expect("run cargo");
        assert!(status.success(), "building quarn-expand failed");
        let name = format!("quarn-expand{}", std::env::consts::EXE_SUFFIX);
        target.join("debug").join(name)
    })
}

fn viewer(args: &[&str], stdin: &str) -> Output {
    let mut child = Command::new(viewer_binary())
        .args(args)
        .stdin(Stdio::piped())
        .stdout(Stdio::piped())
        .stderr(Stdio::piped())
        .spawn()
        .expect("run quarn-expand");
    use std::io::Write;
    child
        .stdin
        .take()
        .unwrap()
        .write_all(stdin.as_bytes())
        .unwrap();
    child.wait_with_output().unwrap()
}

/// The tokens of Rust text, each as its text, group delimiters included. Spacing is not compared,
/// nor what the compiler's printer leaves out: a trailing comma, empty impl generics; a
/// `matches!` call is taken as the `match` that the compiler expands it to.
fn tokens(text: &str) -> Vec<String> {
    fn flatten(stream: TokenStream, out: &mut Vec<String>) {
        let mut trees = stream.into_iter().peekable();
        while let Some(tree) = trees.next() {
            if matches!(&tree, TokenTree::Ident(ident) if ident == "matches") {
                if let Some(TokenTree::Punct(bang)) = trees.peek() {
                    if bang.as_char() == '!' {
                        trees.next();
                        let Some(TokenTree::Group(arguments)) = trees.next() else {
                            panic!("matches! without arguments");
                        };
                        flatten(expanded_matches(arguments.stream()), out);
                        continue;
                    }
                }
            }
            match tree {
                TokenTree::Group(group) => {
                    let (open, close) = match group.delimiter() {
                        Delimiter::Parenthesis => ("(", ")"),
                        Delimiter::Brace => ("{", "}"),
                        Delimiter::Bracket => ("[", "]"),
                        Delimiter::None => ("", ""),
                    };
                    out.push(open.to_owned());
                    flatten(group.stream(), out);
                    out.push(close.to_owned());
                }
                TokenTree::Punct(punct) => out.push(punct.as_char().to_string()),
                other => out.push(other.to_string()),
            }
        }
    }
    let stream = TokenStream::from_str(text).unwrap_or_else(|e| panic!("{e:?} in:\n{text}"));
    let mut flat = Vec::new();
    flatten(stream, &mut flat);
    let mut out: Vec<String> = Vec::with_capacity(flat.len());
    for token in flat {
        // The compiler's printer drops a trailing comma (that of a where clause too).
        if matches!(token.as_str(), ")" | "]" | "}" | "{")
            && out.last().is_some_and(|last| last == ",")
        {
            out.pop();
        }
        // Nor does it print empty impl generics.
        if token == ">" && out.ends_with(&["impl".to_owned(), "<".to_owned()]) {
            out.pop();
            continue;
        }
        out.push(token);
    }
    out
}

/// `matches!(value, pattern)` as the standard library's macro writes it.
fn expanded_matches(arguments: TokenStream) -> TokenStream {
    let mut value = TokenStream::new();
    let mut pattern = TokenStream::new();
    let mut in_pattern = false;
    for tree in arguments {
        match &tree {
            TokenTree::Punct(comma) if comma.as_char() == ',' && !in_pattern => in_pattern = true,
            _ if in_pattern => pattern.extend([tree]),
            _ => value.extend([tree]),
        }
    }
    let text = format!(
        "#[allow(non_exhaustive_omitted_patterns)] match {value} {{ {pattern} => true, _ => false }}"
    );
    TokenStream::from_str(&text).unwrap()
}

/// The viewer's expansions: each header line (`// #[derive(D)] on T`) with the tokens below it.
fn expansions(stdout: &str) -> Vec<(String, Vec<String>)> {
    let mut parts: Vec<(String, String)> = Vec::new();
    for line in stdout.lines() {
        match line.strip_prefix("// #[derive(") {
            Some(header) => parts.push((header.to_owned(), String::new())),
            None => {
                let (_, code) = parts.last_mut().expect("output starts with a header");
                code.push_str(line);
                code.push('\n');
            }
        }
    }
    parts
        .into_iter()
        .map(|(header, code)| (header, tokens(&code)))
        .collect()
}

/// Where `needle` stands in `haystack`; else, for the place that matches its longest prefix, the
/// tokens from the first difference on, the viewer's and the compiler's.
fn find(haystack: &[String], needle: &[String]) -> Result<(), String> {
    let matched = |start: usize| {
        haystack[start..]
            .iter()
            .zip(needle)
            .take_while(|(a, b)| a == b)
            .count()
    };
    let (start, len) = (0..haystack.len())
        .map(|start| (start, matched(start)))
        .max_by_key(|&(_, len)| len)
        .unwrap_or((0, 0));
    if len == needle.len() {
        return Ok(());
    }
    let excerpt = |tokens: &[String]| {
        tokens
            .iter()
            .take(12)
            .cloned()
            .collect::<Vec<_>>()
            .join(" ")
    };
    Err(format!(
        "after {len} equal tokens the viewer shows `{}` where the compiler has `{}`",
        excerpt(&needle[len..]),
        excerpt(&haystack[(start + len).min(haystack.len())..])
    ))
}

fn nightly_available() -> bool {
    Command::new("rustup")
        .args(["run", "nightly", "rustc", "--version"])
        .stdout(Stdio::null())
        .stderr(Stdio::null())
        .status()
        .is_ok_and(|status| status.success())
}

/// The crate at `main` expanded by the nightly compiler, against this repository's crates built
/// by the same compiler. The golden inputs name types that exist nowhere, so that the compiler
/// reports them once it has expanded and printed the crate: then only its output counts.
fn expanded_by_nightly(main: &Path, must_compile: bool) -> String {
    let target = root().join("target/nightly-expand");
    let status = Command::new("cargo")
        .args([
            "+nightly",
            "build",
            "--quiet",
            "--lib",
            "-p",
            "quarn",
            "-p",
            "quarn_derive",
        ])
        .arg("--target-dir")
        .arg(&target)
        .current_dir(root())
        .status()
        .expect("run cargo +nightly");
    assert!(status.success(), "nightly build failed");
    let debug = target.join("debug");
    let extern_crate = |name: &str, file: &str| format!("{name}={}", debug.join(file).display());
    let output = Command::new("rustup")
        .args([
            "run",
            "nightly",
            "rustc",
            "-Zunpretty=expanded",
            "--edition",
            "2021",
        ])
        .args(["--crate-type", "lib"])
        .args(["--extern", &extern_crate("quarn", "libquarn.rlib")])
        .args([
            "--extern",
            &extern_crate("quarn_derive", "libquarn_derive.so"),
        ])
        .arg("-L")
        .arg(debug.join("deps"))
        .arg(main)
        .output()
        .expect("run rustc +nightly");
    assert!(
        output.status.success() || (!must_compile && !output.stdout.is_empty()),
        "{}",
        String::from_utf8_lossy(&output.stderr)
    );
    String::from_utf8(output.stdout).unwrap()
}

/// The repository, two levels above this package.
fn root() -> &'static Path {
    Path::new(concat!(env!("CARGO_MANIFEST_DIR"), "/../.."))
}

fn files_in(dir: &str) -> Vec<PathBuf> {
    let mut files: Vec<PathBuf> = std::fs::read_dir(root().join(dir))
        .unwrap()
        .map(|entry| entry.unwrap().path())
        .filter(|path| path.extension().is_some_and(|e| e == "rs"))
        .collect();
    files.sort();
    files
}

/// One expected expansion: the item, the derive its directory names, and what it expands to.
struct Golden {
    path: PathBuf,
    derive: &'static str,
    item: String,
    expected: String,
}

fn golden_files() -> Vec<Golden> {
    let derives = [
        ("choice", "Choice"),
        ("enumerated", "Enumerated"),
        ("sequence", "Sequence"),
        ("value_ord", "ValueOrd"),
    ];
    let mut golden = Vec::new();
    for (dir, derive) in derives {
        for path in files_in(&format!("tests/expand/{dir}")) {
            let text = std::fs::read_to_string(&path).unwrap();
            let (item, expected) = text
                .split_once("// ---- expands to ----\n")
                .unwrap_or_else(|| panic!("{}: no marker line", path.display()));
            golden.push(Golden {
                derive,
                item: item.to_owned(),
                expected: expected.to_owned(),
                path,
            });
        }
    }
    golden
}

/// The golden items as one source file, each in its own module under its derive.
fn golden_source(golden: &[Golden]) -> String {
    let mut source = String::new();
    for (i, case) in golden.iter().enumerate() {
        source += &format!(
            "mod case_{i} {{\n#[derive(::quarn_derive::{})]\n{}\n}}\n",
            case.derive, case.item
        );
    }
    source
}

fn stdout_of(output: Output, what: &str) -> String {
    assert!(
        output.status.success(),
        "{what}: {}",
        String::from_utf8_lossy(&output.stderr)
    );
    String::from_utf8(output.stdout).unwrap()
}

#[test]
fn golden_items_show_their_expected_expansions() {
    let golden = golden_files();
    let shown = expansions(&stdout_of(
        viewer(&["--no-rustfmt", "-"], &golden_source(&golden)),
        "golden items",
    ));
    assert_eq!(shown.len(), golden.len(), "one expansion per golden file");
    for (case, (header, tokens_shown)) in golden.iter().zip(shown) {
        let path = case.path.display();
        assert!(header.starts_with(case.derive), "{path}: {header}");
        assert_eq!(tokens_shown, tokens(&case.expected), "{path}");
    }
}

#[test]
fn the_viewer_shows_what_the_compiler_expands() {
    if !nightly_available() {
        eprintln!("no nightly toolchain: the comparison with -Zunpretty=expanded is skipped");
        return;
    }
    let golden_main = root().join("target/nightly-expand/golden.rs");
    std::fs::create_dir_all(golden_main.parent().unwrap()).unwrap();
    std::fs::write(&golden_main, golden_source(&golden_files())).unwrap();
    let crates = [
        (
            root().join("examples/certificate/main.rs"),
            files_in("examples/pkix"),
            true,
        ),
        (golden_main.clone(), vec![golden_main], false),
    ];
    let protocols = ["kerberos", "ldap", "snmp"].map(|name| {
        let main = root().join(format!("examples/{name}/main.rs"));
        let types = root().join(format!("examples/protocols/{name}.rs"));
        (main, vec![types], true)
    });
    for (main, viewed, must_compile) in crates.into_iter().chain(protocols) {
        let expanded = tokens(&expanded_by_nightly(&main, must_compile));
        for file in viewed {
            let path = file.to_str().unwrap();
            let stdout = stdout_of(viewer(&["--no-rustfmt", path], ""), path);
            for (header, shown) in expansions(&stdout) {
                if let Err(difference) = find(&expanded, &shown) {
                    panic!("{path}: #[derive({header}: {difference}");
                }
            }
        }
    }
}

#[test]
fn errors_print_as_the_compiler_prints_them() {
    let cases: &[(&str, &str)] = &[
        (
            "#[derive(Sequence)]\nstruct S {\n    #[asn1(context_specific = \"-1\")]\n    a: u8,\n}\n",
            "error: error parsing attribute
 --> <stdin>:3:12
  |
3 |     #[asn1(context_specific = \"-1\")]
  |            ^^^^^^^^^^^^^^^^
",
        ),
        (
            "#[derive(Enumerated)]\n#[repr(u8)]\nenum E {\n    /// The first.\n    A,\n}\n",
            "error: `Enumerated` variant has no discriminant
 --> <stdin>:4:5
  |
4 | /     /// The first.
5 | |     A,
  | |_____^
",
        ),
        // Placed on an entry: from its name to the end of its value.
        (
            "#[derive(Clone, Choice)]\nenum C {\n    #[asn1(tag_mode = \"IMPLICIT\")]\n    A(u8),\n}\n",
            "error: an IMPLICIT tag_mode needs a tag on this member to apply to: `context_specific`, `application`, `private` or `universal`
 --> <stdin>:3:12
  |
3 |     #[asn1(tag_mode = \"IMPLICIT\")]
  |            ^^^^^^^^^^^^^^^^^^^^^
",
        ),
        (
            "#[derive(Sequence)]\nstruct S { a: (u8 }\n",
            "error: mismatched closing delimiter: `}`
 --> <stdin>:2:19
  |
2 | struct S { a: (u8 }
  |                   ^
",
        ),
    ];
    for (source, expected) in cases {
        let output = viewer(&["-"], source);
        assert_eq!(output.status.code(), Some(1), "{source}");
        assert_eq!(String::from_utf8_lossy(&output.stderr), *expected);
        assert_eq!(String::from_utf8_lossy(&output.stdout), "");
    }
}

#[test]
fn types_and_derives_can_be_picked() {
    let source = "
        #[derive(quarn_derive::Sequence, Clone, ValueOrd)]
        struct A { a: u8 }
        mod inner {
            #[derive(::quarn_derive::Sequence)]
            #[derive(ValueOrd)]
            pub(crate) struct B { b: u8 }
        }
        #[derive(other::Sequence)]
        struct C { c: u8 }
    ";
    let cases: &[(&[&str], &[&str])] = &[
        (
            &["-"],
            &[
                "Sequence)] on A",
                "ValueOrd)] on A",
                "Sequence)] on B",
                "ValueOrd)] on B",
            ],
        ),
        (&["-", "B"], &["Sequence)] on B", "ValueOrd)] on B"]),
        (
            &["--derive", "ValueOrd", "-"],
            &["ValueOrd)] on A", "ValueOrd)] on B"],
        ),
        (&["-", "B", "--derive", "Sequence"], &["Sequence)] on B"]),
    ];
    for (args, shown) in cases {
        let output = viewer(args, source);
        assert!(output.status.success(), "{args:?}");
        let stdout = String::from_utf8(output.stdout).unwrap();
        let headers: Vec<String> = expansions(&stdout)
            .into_iter()
            .map(|(header, _)| header)
            .collect();
        assert_eq!(headers, *shown, "{args:?}");
    }
    let output = viewer(&["-", "C"], source);
    assert_eq!(output.status.code(), Some(1));
    assert_eq!(
        String::from_utf8_lossy(&output.stderr),
        "error: no struct or enum `C` with a quarn derive in <stdin>\n"
    );
}

/// What the viewer says under every expansion it shows: the compiler's type checks come after it.
const UNCHECKED_NOTE: &str = "note: not type-checked: the compiler may still reject these impls \
                              where a type they name lacks a trait they use (`cargo check` tells)\n";

/// Installed as the README says, into a root of its own (`--debug`, into the target directory that
/// `viewer_binary` builds in, so nothing is compiled again), the viewer runs by its name in a crate
/// that has nothing to do with this checkout, on that crate's own file.
#[test]
fn the_installed_viewer_runs_in_any_crate() {
    let scratch =
        std::env::temp_dir().join(format!("quarn-expand-elsewhere-{}", std::process::id()));
    let install_root = scratch.join("install");
    let user_crate = scratch.join("user_crate");
    std::fs::create_dir_all(user_crate.join("src")).unwrap();
    viewer_binary();
    let cargo = std::env::var_os("CARGO").unwrap_or_else(|| "cargo".into());
    let status = Command::new(cargo)
        .args(["install", "--quiet", "--debug", "--path"])
        .arg(root())
        .arg("--root")
        .arg(&install_root)
        .arg("--target-dir")
        .arg(root().join("target"))
        .status()
        .expect("run cargo install");
    assert!(status.success(), "cargo install --path . failed");
    std::fs::write(
        user_crate.join("Cargo.toml"),
        "[package]\nname = \"user_crate\"\nversion = \"0.1.0\"\nedition = \"2021\"\n",
    )
    .unwrap();
    // A field type without the runtime's traits: it expands, and only the compiler rejects it.
    let types = "use quarn_derive::Sequence;

#[derive(Sequence)]
pub struct Stamp {
    pub serial: u32,
    pub at: std::time::Duration,
}
";
    std::fs::write(user_crate.join("src/types.rs"), types).unwrap();
    let path = std::env::join_paths(std::iter::once(install_root.join("bin")).chain(
        std::env::split_paths(&std::env::var_os("PATH").unwrap_or_default()),
    ))
    .unwrap();
    let run = |file: &str| {
        Command::new("quarn-expand")
            .args(["--no-rustfmt", file])
            .current_dir(&user_crate)
            .env("PATH", &path)
            .output()
            .expect("run the installed quarn-expand")
    };
    let output = run("src/types.rs");
    assert_eq!(String::from_utf8_lossy(&output.stderr), UNCHECKED_NOTE);
    let stdout = stdout_of(output, "src/types.rs");
    let shown = expansions(&stdout);
    assert_eq!(shown.len(), 1);
    assert_eq!(shown[0].0, "Sequence)] on Stamp");
    let decode_at = tokens(
        "let at = ::quarn::decode_field::<std::time::Duration, R>(reader, \"Stamp\", \"at\")?;",
    );
    assert_eq!(find(&shown[0].1, &decode_at), Ok(()));

    std::fs::write(
        user_crate.join("src/broken.rs"),
        "#[derive(quarn_derive::Sequence)]\nstruct S {\n    #[asn1(optional = \"yes\")]\n    a: Option<u8>,\n}\n",
    )
    .unwrap();
    let output = run("src/broken.rs");
    assert_eq!(output.status.code(), Some(1));
    let stderr = String::from_utf8_lossy(&output.stderr);
    assert!(stderr.contains(" --> src/broken.rs:3:"), "{stderr}");
    assert!(!stderr.contains("note: not type-checked"), "{stderr}");
    std::fs::remove_dir_all(&scratch).unwrap();
}

#[test]
fn every_prefix_of_a_source_file_gives_output_or_errors() {
    let source = std::fs::read_to_string(root().join("examples/pkix/x509.rs")).unwrap();
    let cuts = (0..source.len())
        .step_by(37)
        .filter(|&at| source.is_char_boundary(at));
    for at in cuts {
        let output = viewer(&["--no-rustfmt", "-"], &source[..at]);
        let stderr = String::from_utf8_lossy(&output.stderr);
        match output.status.code() {
            Some(0) if output.stdout.is_empty() => assert_eq!(stderr, "", "cut at {at}"),
            Some(0) => assert_eq!(stderr, UNCHECKED_NOTE, "cut at {at}"),
            Some(1) => {
                let faults = ["internal error", "the core failed", "malformed answer"];
                assert!(stderr.starts_with("error: "), "cut at {at}: {stderr}");
                assert!(
                    !faults.iter().any(|f| stderr.contains(f)),
                    "cut at {at}: {stderr}"
                );
            }
            status => panic!("cut at {at}: status {status:?}, {stderr}"),
        }
    }
}
