//! Errors shown as the compiler shows them: the message, the place, and the source lines with the
//! faulty node underlined.

use std::fmt::Write;

use crate::core::Placed;

/// `error: MESSAGE`, ` --> FILE:LINE:COL`, then the lines of the node with carets under it (a node
/// over several lines is bracketed at the left margin, as the compiler does), and the note that the
/// compiler adds to what a derive placed at its call site.
pub fn render(file_name: &str, source: &str, placed: &Placed) -> String {
    let begin = floor_char_boundary(source, placed.range.begin);
    let end = floor_char_boundary(source, placed.range.end.max(begin));
    let first = line_of(source, begin);
    let last = line_of(source, end.saturating_sub(1).max(begin));
    let gutter = (last.number + 1).to_string().len();
    let pad = " ".repeat(gutter);
    let column = source[first.start..begin].chars().count() + 1;
    let mut out = format!(
        "error: {}\n{pad}--> {file_name}:{}:{column}\n{pad} |\n",
        placed.message,
        first.number + 1
    );
    let line_text = |line: &Line| source[line.start..line.end].trim_end_matches('\r');
    if first.number == last.number {
        let width = source[begin..end].chars().count().max(1);
        let _ = writeln!(out, "{:>gutter$} | {}", first.number + 1, line_text(&first));
        let _ = writeln!(
            out,
            "{pad} | {}{}",
            " ".repeat(column - 1),
            "^".repeat(width)
        );
    } else {
        let mut line = first;
        loop {
            let bar = if line.number == first.number {
                '/'
            } else {
                '|'
            };
            let _ = writeln!(
                out,
                "{:>gutter$} | {bar} {}",
                line.number + 1,
                line_text(&line)
            );
            if line.number == last.number {
                break;
            }
            line = line_of(source, line.end + 1);
        }
        let end_column = source[last.start..end].chars().count().max(1);
        let _ = writeln!(out, "{pad} | |{}^", "_".repeat(end_column));
    }
    if placed.at_call_site {
        let _ = writeln!(
            out,
            "{pad} |\n{pad} = note: this error originates in the derive macro `{}` (in Nightly \
             builds, run with -Z macro-backtrace for more info)",
            &source[begin..end]
        );
    }
    out
}

#[derive(Clone, Copy)]
struct Line {
    number: usize,
    start: usize,
    end: usize,
}

/// The line holding byte `at`: its number from 0 and its bytes, without the line break.
fn line_of(source: &str, at: usize) -> Line {
    let start = source[..at].rfind('\n').map_or(0, |i| i + 1);
    let end = source[at..].find('\n').map_or(source.len(), |i| at + i);
    let number = source[..start].matches('\n').count();
    Line { number, start, end }
}

fn floor_char_boundary(source: &str, at: usize) -> usize {
    let mut at = at.min(source.len());
    while !source.is_char_boundary(at) {
        at -= 1;
    }
    at
}
