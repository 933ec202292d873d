//! `quarn-expand`: what the four derives write for the types of a source file, on stable Rust.

#[path = "../../command_line.rs"]
mod command_line;
mod core;
mod diagnostic;
mod format;

use std::io::Read;
use std::process::ExitCode;

use crate::core::{Derive, Expansion};

const USAGE: &str = "\
Shows the code that quarn_derive's derives write for the types of a Rust source file.

Usage: quarn-expand [--derive NAME] [--no-rustfmt] FILE [TYPE...]

  FILE           the source file; `-` reads standard input
  TYPE...        only these structs and enums (all that derive one of the four when none is given)
  --derive NAME  only this derive: Sequence, Choice, Enumerated or ValueOrd
  --no-rustfmt   the core's own layout: exactly the tokens that the compiler is given (rustfmt
                 may drop an empty `::<>`, add braces around a match arm, or add commas)
  -h, --help     this text

Every struct and enum with #[derive(Sequence)], #[derive(Choice)], #[derive(Enumerated)] or
#[derive(ValueOrd)] (also as quarn_derive::Name) is expanded by the same core as in the compiler,
and printed through rustfmt when it is on PATH. A derive error is printed as the compiler prints
it, and the exit status is then 1. What the compiler checks after expanding, the types the impls
name, cannot be seen here: a note on standard error says so whenever code is shown.
";

/// The viewer reads one file and knows no type but by name, so what the compiler rejects only once
/// it has expanded (a field whose type lacks a trait, a `default` function of the wrong type) never
/// shows here; said once, so that a clean run is not taken for code that compiles.
const UNCHECKED: &str =
    "note: not type-checked: the compiler may still reject these impls where a \
                         type they name lacks a trait they use (`cargo check` tells)";

struct Options {
    file: String,
    types: Vec<String>,
    derive: Option<Derive>,
    rustfmt: bool,
}

fn main() -> ExitCode {
    command_line::exit_with(USAGE, parse_args(std::env::args().skip(1)), run)
}

/// The options, or `None` for `--help`.
fn parse_args(args: impl Iterator<Item = String>) -> Result<Option<Options>, String> {
    let mut args = args.peekable();
    let mut positional = Vec::new();
    let mut derive = None;
    let mut rustfmt = true;
    while let Some(arg) = args.next() {
        match arg.as_str() {
            "-h" | "--help" => return Ok(None),
            "--no-rustfmt" => rustfmt = false,
            "--derive" => {
                let name = args.next().ok_or("`--derive` needs a derive name")?;
                derive = Some(derive_named(&name)?);
            }
            _ if arg.starts_with("--derive=") => derive = Some(derive_named(&arg[9..])?),
            _ if arg.starts_with('-') && arg != "-" => {
                return Err(format!("unknown option `{arg}`"))
            }
            _ => positional.push(arg),
        }
    }
    let mut positional = positional.into_iter();
    let file = positional.next().ok_or("no source file given")?;
    Ok(Some(Options {
        file,
        types: positional.collect(),
        derive,
        rustfmt,
    }))
}

fn derive_named(name: &str) -> Result<Derive, String> {
    Derive::ALL
        .into_iter()
        .find(|derive| derive.name() == name)
        .ok_or_else(|| format!("unknown derive `{name}`: Sequence, Choice, Enumerated or ValueOrd"))
}

/// Prints the expansions; gives false when a derive or the lexer reported an error.
fn run(options: &Options) -> Result<bool, String> {
    let (file_name, source) = read_source(&options.file)?;
    let expansions = match core::expand_file(&source).map_err(|fault| fault.to_string())? {
        Ok(expansions) => expansions,
        Err(lex_error) => {
            eprint!("{}", diagnostic::render(&file_name, &source, &lex_error));
            return Ok(false);
        }
    };
    let chosen: Vec<&Expansion> = expansions
        .iter()
        .filter(|e| is_chosen(options, e))
        .collect();
    for name in &options.types {
        if !chosen.iter().any(|e| &e.type_name == name) {
            return Err(format!(
                "no struct or enum `{name}` with a quarn derive in {file_name}"
            ));
        }
    }
    let mut code = String::new();
    let mut clean = true;
    for expansion in chosen {
        match &expansion.outcome {
            Ok(text) => {
                code += &format!(
                    "// #[derive({})] on {}\n",
                    expansion.derive.name(),
                    expansion.type_name
                );
                code += text;
            }
            Err(error) => {
                eprint!("{}", diagnostic::render(&file_name, &source, error));
                clean = false;
            }
        }
    }
    if options.rustfmt && !code.is_empty() {
        code = format::format(&code);
    }
    print!("{code}");
    if !code.is_empty() {
        eprintln!("{UNCHECKED}");
    }
    Ok(clean)
}

fn is_chosen(options: &Options, expansion: &Expansion) -> bool {
    options
        .derive
        .map_or(true, |derive| derive == expansion.derive)
        && (options.types.is_empty() || options.types.contains(&expansion.type_name))
}

fn read_source(file: &str) -> Result<(String, String), String> {
    if file == "-" {
        let mut source = String::new();
        std::io::stdin()
            .read_to_string(&mut source)
            .map_err(|e| format!("cannot read standard input: {e}"))?;
        return Ok(("<stdin>".to_owned(), source));
    }
    let source = std::fs::read_to_string(file).map_err(|e| format!("cannot read {file}: {e}"))?;
    Ok((file.to_owned(), source))
}
