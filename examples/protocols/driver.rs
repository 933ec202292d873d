//! What the protocol examples share: take a DER file from the command line or an embedded sample,
//! decode and describe it, and show that it encodes back to the same bytes.

use std::process::ExitCode;

/// A decoder that gives what it read, as text, and the value's encoding.
pub type Describe = fn(&[u8]) -> quarn::Result<(String, Vec<u8>)>;

pub fn main(program: &str, what: &str, sample: (&str, &[u8]), describe: Describe) -> ExitCode {
    let mut args = std::env::args_os().skip(1);
    let path = args.next();
    if args.next().is_some() {
        eprintln!("usage: {program} [FILE], FILE {what} in DER");
        return ExitCode::FAILURE;
    }
    let (source, der) = match path {
        None => (format!("embedded sample ({})", sample.0), sample.1.to_vec()),
        Some(path) => match std::fs::read(&path) {
            Ok(der) => (path.to_string_lossy().into_owned(), der),
            Err(err) => {
                eprintln!("error: {}: {err}", path.to_string_lossy());
                return ExitCode::FAILURE;
            }
        },
    };
    match describe(&der) {
        Ok((report, again)) if again == der => {
            println!(
                "{source}, {} bytes\n{report}\nre-encoded: identical",
                der.len()
            );
            ExitCode::SUCCESS
        }
        Ok(_) => {
            eprintln!("error: {source}: re-encoding differs from the input");
            ExitCode::FAILURE
        }
        Err(err) => {
            eprintln!("error: {source}: not {what}: {err}");
            ExitCode::FAILURE
        }
    }
}
