//! Formatting of the expansions: through `rustfmt` when it runs, else as the core laid them out.

use std::io::Write;
use std::process::{Command, Stdio};

/// `code` formatted by `rustfmt` from PATH, or `code` itself when there is none or it refuses.
pub fn format(code: &str) -> String {
    rustfmt(code).unwrap_or_else(|| code.to_owned())
}

fn rustfmt(code: &str) -> Option<String> {
    let mut child = Command::new("rustfmt")
        .args(["--edition", "2021"])
        .stdin(Stdio::piped())
        .stdout(Stdio::piped())
        .stderr(Stdio::null())
        .spawn()
        .ok()?;
    // Written from a thread so that a large output cannot fill both pipes at once.
    let mut stdin = child.stdin.take()?;
    let input = code.to_owned();
    let writer = std::thread::spawn(move || stdin.write_all(input.as_bytes()));
    let output = child.wait_with_output().ok()?;
    writer.join().ok()?.ok()?;
    if !output.status.success() {
        return None;
    }
    String::from_utf8(output.stdout).ok()
}
