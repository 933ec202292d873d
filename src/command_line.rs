//! The exit of the command-line tools: their usage on `--help` or a wrong argument, else the answer
//! of their run. Both binaries include this file.

use std::process::ExitCode;

/// Exits with the usage (status 0) for `--help`, with the usage and status 2 for a wrong argument,
/// and otherwise with what `run` answers: success, a failure it has reported itself, or a failure
/// whose message is printed here.
pub fn exit_with<O>(
    usage: &str,
    options: Result<Option<O>, String>,
    run: impl FnOnce(&O) -> Result<bool, String>,
) -> ExitCode {
    let options = match options {
        Ok(Some(options)) => options,
        Ok(None) => {
            print!("{usage}");
            return ExitCode::SUCCESS;
        }
        Err(message) => {
            eprintln!("error: {message}\n\n{usage}");
            return ExitCode::from(2);
        }
    };
    match run(&options) {
        Ok(true) => ExitCode::SUCCESS,
        Ok(false) => ExitCode::FAILURE,
        Err(message) => {
            eprintln!("error: {message}");
            ExitCode::FAILURE
        }
    }
}
