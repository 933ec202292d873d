//! `quarn-asn1`: Rust types with quarn_derive's derives, written from ASN.1 modules.

#[path = "../../command_line.rs"]
mod command_line;
mod core;
#[path = "../quarn-expand/diagnostic.rs"]
mod diagnostic;

use std::path::{Path, PathBuf};
use std::process::ExitCode;

const USAGE: &str = "\
Writes Rust types for the type assignments of ASN.1 modules, with quarn_derive's derives.

Usage: quarn-asn1 [-o DIR] [--type NAME]... [--owned-octet-strings] MODULE.asn...

  MODULE.asn...  the modules (X.680 syntax); IMPORTS name modules among them
  -o DIR         write one file per module and a mod.rs declaring them into DIR (created when
                 missing); without it the modules are printed as `pub mod` blocks
  --type NAME    only this type and the types it uses (may be given several times)
  --owned-octet-strings
                 OCTET STRINGs as the owned `OctetString`, and open types as the owned
                 `OwnedAny`, which read the segments that BER senders may split one into
                 (`OctetStringRef` and `Any` borrow the input and cannot)
  -h, --help     this text

An ASN.1 construct that cannot be translated is an error placed in its module, printed as the
compiler prints errors, and nothing is written; the exit status is then 1.
";

struct Options {
    files: Vec<String>,
    out_dir: Option<PathBuf>,
    roots: Vec<String>,
    /// The core's names of the choices made on the command line.
    settings: Vec<&'static str>,
}

fn main() -> ExitCode {
    command_line::exit_with(USAGE, parse_args(std::env::args().skip(1)), run)
}

/// The options, or `None` for `--help`.
fn parse_args(args: impl Iterator<Item = String>) -> Result<Option<Options>, String> {
    let mut args = args.peekable();
    let mut options = Options {
        files: Vec::new(),
        out_dir: None,
        roots: Vec::new(),
        settings: Vec::new(),
    };
    while let Some(arg) = args.next() {
        match arg.as_str() {
            "-h" | "--help" => return Ok(None),
            "-o" => {
                let dir = args.next().ok_or("`-o` needs a directory")?;
                options.out_dir = Some(PathBuf::from(dir));
            }
            "--type" => options
                .roots
                .push(args.next().ok_or("`--type` needs a type name")?),
            "--owned-octet-strings" => options.settings.push("owned-octet-strings"),
            _ if arg.starts_with('-') => return Err(format!("unknown option `{arg}`")),
            _ => options.files.push(arg),
        }
    }
    if options.files.is_empty() {
        return Err("no module given".to_owned());
    }
    Ok(Some(options))
}

/// Writes the modules; gives false when the modules have errors.
fn run(options: &Options) -> Result<bool, String> {
    let mut files = Vec::new();
    for file in &options.files {
        let text = std::fs::read_to_string(file).map_err(|e| format!("cannot read {file}: {e}"))?;
        files.push((file.clone(), text));
    }
    let modules = match core::compile(&files, &options.roots, &options.settings)? {
        Ok(modules) => modules,
        Err(errors) => {
            for error in errors {
                match error.file.and_then(|i| files.get(i)) {
                    Some((name, text)) => {
                        eprint!("{}", diagnostic::render(name, text, &error.placed));
                    }
                    None => eprintln!("error: {}", error.placed.message),
                }
            }
            return Ok(false);
        }
    };
    match &options.out_dir {
        Some(dir) => write_files(dir, &modules)?,
        None => {
            for module in &modules {
                println!("pub mod {} {{", module.name);
                for line in module.text.lines() {
                    if line.is_empty() {
                        println!();
                    } else {
                        println!("    {line}");
                    }
                }
                println!("}}");
            }
        }
    }
    Ok(true)
}

fn write_files(dir: &Path, modules: &[core::RustModule]) -> Result<(), String> {
    std::fs::create_dir_all(dir).map_err(|e| format!("cannot create {}: {e}", dir.display()))?;
    let mut names = Vec::new();
    for module in modules {
        let path = dir.join(format!("{}.rs", module.name));
        std::fs::write(&path, &module.text)
            .map_err(|e| format!("cannot write {}: {e}", path.display()))?;
        names.push(&module.name);
    }
    // In rustfmt's order, whatever the order of the files given.
    names.sort();
    let mut declarations = String::from("//! The modules written by quarn-asn1.\n\n");
    for name in names {
        declarations += &format!("pub mod {name};\n");
    }
    let path = dir.join("mod.rs");
    std::fs::write(&path, declarations).map_err(|e| format!("cannot write {}: {e}", path.display()))
}
