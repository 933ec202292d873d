//! The one crossing into the C++ core.
//!
//! Tokens travel as a compact byte form, each token carrying a handle into a span table that stays
//! here (besides `SPAN_CALL_SITE`, and `SPAN_MIXED_SITE`, which the core gives every token that its
//! templates write):
//!
//! - `TAG_IDENT` span:u32 raw:u8 len:u32 bytes: an identifier
//! - `TAG_PUNCT` span:u32 char:u8 joint:u8: a punctuation character
//! - `TAG_LITERAL` span:u32 len:u32 bytes: a literal, as written
//! - `TAG_GROUP_OPEN` delimiter:u8 span:u32 open:u32 close:u32: a group opens
//! - `TAG_GROUP_CLOSE`: the group closes
//! - `TAG_REPEAT` span:u32 index:u32: the index-th identifier or literal record again (counted
//!   from 0), which the core writes for every name and literal it has written before
//!
//! The core answers with a status byte (`STATUS_TOKENS_FOLLOW`; anything else: the core failed)
//! and tokens in the same form. Whatever comes back is checked before it is rebuilt. The codes
//! come from `core/syntax/wire.def`, which the core reads too.

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};
use std::str::FromStr;

use crate::core_abi::{wire, Answer, CoreBuffer, Derive};

extern "C" {
    fn quarn_derive_expand(derive: u32, input: *const u8, len: usize) -> CoreBuffer;
}

pub fn expand(derive: Derive, input: TokenStream) -> TokenStream {
    let mut spans = Vec::new();
    let wire = encode(input, &mut spans);
    // SAFETY: `wire` outlives the call; the core reads `len` bytes from it and keeps no pointer.
    let answer =
        Answer::new(unsafe { quarn_derive_expand(derive as u32, wire.as_ptr(), wire.len()) });
    match answer.bytes().split_first() {
        Some((&wire::STATUS_TOKENS_FOLLOW, tokens)) => match decode(tokens, &spans) {
            Ok(stream) => stream,
            Err(fault) => internal_error(&format!("malformed answer from the core ({fault})")),
        },
        _ => internal_error("the core failed to expand this item"),
    }
}

fn encode(input: TokenStream, spans: &mut Vec<Span>) -> Vec<u8> {
    let mut out = WireWriter {
        bytes: vec![0; 1024],
        len: 0,
    };
    // Iterative, so that deeply nested input cannot exhaust the stack here.
    let mut stack = vec![input.into_iter()];
    while let Some(top) = stack.last_mut() {
        let Some(tree) = top.next() else {
            stack.pop();
            if !stack.is_empty() {
                out.room(1)[0] = wire::TAG_GROUP_CLOSE;
                out.len += 1;
            }
            continue;
        };
        match tree {
            TokenTree::Ident(ident) => {
                let text = ident.to_string();
                let (raw, name) = match text.strip_prefix("r#") {
                    Some(name) => (1, name),
                    None => (0, text.as_str()),
                };
                let span = span_handle(ident.span(), spans);
                let record = out.room(10 + name.len());
                record[0] = wire::TAG_IDENT;
                put_u32(span, record, 1);
                record[5] = raw;
                out.len += 6 + put_text(name.as_bytes(), record, 6);
            }
            TokenTree::Punct(punct) => {
                let span = span_handle(punct.span(), spans);
                let record = out.room(7);
                record[0] = wire::TAG_PUNCT;
                put_u32(span, record, 1);
                // Every punctuation character is ASCII.
                record[5] = punct.as_char() as u8;
                record[6] = u8::from(punct.spacing() == Spacing::Joint);
                out.len += 7;
            }
            TokenTree::Literal(literal) => {
                let text = literal.to_string();
                let span = span_handle(literal.span(), spans);
                let record = out.room(9 + text.len());
                record[0] = wire::TAG_LITERAL;
                put_u32(span, record, 1);
                out.len += 5 + put_text(text.as_bytes(), record, 5);
            }
            TokenTree::Group(group) => {
                let delimiter = match group.delimiter() {
                    Delimiter::Parenthesis => wire::DELIMITER_PARENTHESIS,
                    Delimiter::Brace => wire::DELIMITER_BRACE,
                    Delimiter::Bracket => wire::DELIMITER_BRACKET,
                    Delimiter::None => wire::DELIMITER_NONE,
                };
                let span = span_handle(group.span(), spans);
                let open = span_handle(group.span_open(), spans);
                let close = span_handle(group.span_close(), spans);
                let record = out.room(14);
                record[0] = wire::TAG_GROUP_OPEN;
                record[1] = delimiter;
                put_u32(span, record, 2);
                put_u32(open, record, 6);
                put_u32(close, record, 10);
                out.len += 14;
                stack.push(group.stream().into_iter());
            }
        }
    }
    out.bytes.truncate(out.len);
    out.bytes
}

/// The input's byte form, written by index into room made ahead of each record: every
/// `Vec::push` and slice extension is a chain of calls in an unoptimised proc-macro, and this runs
/// for every input token.
struct WireWriter {
    /// Written up to `len`, zeros after it.
    bytes: Vec<u8>,
    len: usize,
}

impl WireWriter {
    /// The unwritten bytes, at least `size` of them.
    fn room(&mut self, size: usize) -> &mut [u8] {
        if self.bytes.len() - self.len < size {
            // A new zeroed vector and one copy: `resize` fills the bytes it adds one call at a time
            // when unoptimised, a quarter of this writer's cost on a long item.
            let mut grown = vec![0; (self.len + size).max(self.bytes.len() * 2)];
            grown[..self.len].copy_from_slice(&self.bytes[..self.len]);
            self.bytes = grown;
        }
        &mut self.bytes[self.len..]
    }
}

fn span_handle(span: Span, spans: &mut Vec<Span>) -> u32 {
    spans.push(span);
    let count = spans.len();
    // A table too long for a handle falls back to the call site.
    if count < wire::SPAN_MIXED_SITE as usize {
        count as u32
    } else {
        wire::SPAN_CALL_SITE
    }
}

#[inline(always)]
fn put_u32(value: u32, out: &mut [u8], at: usize) {
    out[at] = value as u8;
    out[at + 1] = (value >> 8) as u8;
    out[at + 2] = (value >> 16) as u8;
    out[at + 3] = (value >> 24) as u8;
}

/// Writes the length and the bytes of a text at `at`; gives the bytes written.
fn put_text(bytes: &[u8], out: &mut [u8], at: usize) -> usize {
    let len = if bytes.len() <= u32::MAX as usize {
        bytes.len()
    } else {
        u32::MAX as usize
    };
    put_u32(len as u32, out, at);
    out[at + 4..at + 4 + len].copy_from_slice(&bytes[..len]);
    4 + len
}

// The answer is read at the proc-macro's own optimisation level, which is no optimisation at all in
// a dev build, once per output token. So each record is taken apart by one slice pattern, which
// checks its length once and reads its fields without a bounds check or a call each; `?` (a call
// each, unoptimised) only where a text follows, and no iterator adaptors; and the byte classes
// below are looked up in a table rather than searched for.

const PUNCTUATION: u8 = 1;
const IDENT_START: u8 = 2;
const IDENT_CONTINUE: u8 = 4;

static BYTE_CLASSES: [u8; 256] = byte_classes();

const fn byte_classes() -> [u8; 256] {
    let mut classes = [0u8; 256];
    let punctuation = wire::SET_PUNCTUATION.as_bytes();
    let mut i = 0;
    while i < punctuation.len() {
        classes[punctuation[i] as usize] = PUNCTUATION;
        i += 1;
    }
    let mut byte = 0;
    while byte < 128 {
        let c = byte as u8;
        if c.is_ascii_alphabetic() || c == b'_' {
            classes[byte] = IDENT_START | IDENT_CONTINUE;
        } else if c.is_ascii_digit() {
            classes[byte] = IDENT_CONTINUE;
        }
        byte += 1;
    }
    classes
}

#[inline(always)]
fn u32_le(b0: u8, b1: u8, b2: u8, b3: u8) -> u32 {
    b0 as u32 | (b1 as u32) << 8 | (b2 as u32) << 16 | (b3 as u32) << 24
}

/// The spans behind the handles of one answer.
struct Spans<'a> {
    table: &'a [Span],
    call_site: Span,
    mixed_site: Span,
}

impl Spans<'_> {
    #[inline(always)]
    fn get(&self, handle: u32) -> Option<Span> {
        if handle == wire::SPAN_CALL_SITE {
            Some(self.call_site)
        } else if handle == wire::SPAN_MIXED_SITE {
            Some(self.mixed_site)
        } else if (handle as usize) <= self.table.len() {
            Some(self.table[handle as usize - 1])
        } else {
            None
        }
    }
}

/// The text of `len` bytes that `bytes` starts with, and the bytes after it.
#[inline(always)]
fn text_of(bytes: &[u8], len: u32) -> Result<(&str, &[u8]), &'static str> {
    let len = len as usize;
    if bytes.len() < len {
        return Err("truncated");
    }
    // Two indexings cost less than `split_at`'s checks in an unoptimised build.
    match std::str::from_utf8(&bytes[..len]) {
        Ok(text) => Ok((text, &bytes[len..])),
        Err(_) => Err("text is not UTF-8"),
    }
}

/// A group whose tokens are still being read: they are the end of the pending tokens from `start`.
struct OpenGroup {
    delimiter: Delimiter,
    span: Span,
    start: usize,
}

fn decode(bytes: &[u8], table: &[Span]) -> Result<TokenStream, &'static str> {
    let spans = Spans {
        table,
        call_site: Span::call_site(),
        mixed_site: Span::mixed_site(),
    };
    let mut stack: Vec<OpenGroup> = Vec::new();
    // The tokens of every level still open, outermost first, in one vector: a group's tokens are
    // split off its end when it closes, so that no level grows a vector of its own. Records take
    // about ten bytes each; few answers grow it again.
    let mut pending: Vec<TokenTree> = Vec::with_capacity(bytes.len() / 8);
    // The identifiers and literals built so far: a copy of one is far cheaper than a new one,
    // which the compiler's side interns or escapes afresh.
    let mut named: Vec<TokenTree> = Vec::new();
    let mut rest = bytes;
    while let [tag, ref record @ ..] = *rest {
        let tree = if tag == wire::TAG_PUNCT {
            let [s0, s1, s2, s3, ch, joint, ref after @ ..] = *record else {
                return Err("truncated");
            };
            rest = after;
            let Some(span) = spans.get(u32_le(s0, s1, s2, s3)) else {
                return Err("span handle out of range");
            };
            if BYTE_CLASSES[ch as usize] != PUNCTUATION {
                return Err("invalid punctuation");
            }
            let spacing = if joint != 0 {
                Spacing::Joint
            } else {
                Spacing::Alone
            };
            let mut punct = Punct::new(ch as char, spacing);
            punct.set_span(span);
            TokenTree::Punct(punct)
        } else if tag == wire::TAG_IDENT {
            let [s0, s1, s2, s3, raw, l0, l1, l2, l3, ref after @ ..] = *record else {
                return Err("truncated");
            };
            let Some(span) = spans.get(u32_le(s0, s1, s2, s3)) else {
                return Err("span handle out of range");
            };
            let (name, after) = text_of(after, u32_le(l0, l1, l2, l3))?;
            rest = after;
            let tree = match make_ident(name, raw != 0, span) {
                Ok(ident) => TokenTree::Ident(ident),
                Err(fault) => return Err(fault),
            };
            named.push(tree.clone());
            tree
        } else if tag == wire::TAG_LITERAL {
            let [s0, s1, s2, s3, l0, l1, l2, l3, ref after @ ..] = *record else {
                return Err("truncated");
            };
            let Some(span) = spans.get(u32_le(s0, s1, s2, s3)) else {
                return Err("span handle out of range");
            };
            let (text, after) = text_of(after, u32_le(l0, l1, l2, l3))?;
            rest = after;
            let Some(mut literal) = make_literal(text) else {
                return Err("invalid literal");
            };
            literal.set_span(span);
            let tree = TokenTree::Literal(literal);
            named.push(tree.clone());
            tree
        } else if tag == wire::TAG_REPEAT {
            let [s0, s1, s2, s3, i0, i1, i2, i3, ref after @ ..] = *record else {
                return Err("truncated");
            };
            rest = after;
            let Some(span) = spans.get(u32_le(s0, s1, s2, s3)) else {
                return Err("span handle out of range");
            };
            let index = u32_le(i0, i1, i2, i3) as usize;
            if index >= named.len() {
                return Err("repeat of a token not yet written");
            }
            let mut tree = named[index].clone();
            tree.set_span(span);
            tree
        } else if tag == wire::TAG_GROUP_OPEN {
            let [delimiter, s0, s1, s2, s3, o0, o1, o2, o3, c0, c1, c2, c3, ref after @ ..] =
                *record
            else {
                return Err("truncated");
            };
            rest = after;
            let delimiter = match delimiter {
                wire::DELIMITER_PARENTHESIS => Delimiter::Parenthesis,
                wire::DELIMITER_BRACE => Delimiter::Brace,
                wire::DELIMITER_BRACKET => Delimiter::Bracket,
                wire::DELIMITER_NONE => Delimiter::None,
                _ => return Err("invalid delimiter"),
            };
            let Some(span) = spans.get(u32_le(s0, s1, s2, s3)) else {
                return Err("span handle out of range");
            };
            if spans.get(u32_le(o0, o1, o2, o3)).is_none()
                || spans.get(u32_le(c0, c1, c2, c3)).is_none()
            {
                return Err("span handle out of range");
            }
            stack.push(OpenGroup {
                delimiter,
                span,
                start: pending.len(),
            });
            continue;
        } else if tag == wire::TAG_GROUP_CLOSE {
            rest = record;
            let Some(open) = stack.pop() else {
                return Err("unbalanced group");
            };
            let inner = pending.split_off(open.start);
            let mut group = Group::new(open.delimiter, inner.into_iter().collect());
            group.set_span(open.span);
            TokenTree::Group(group)
        } else {
            return Err("unknown token tag");
        };
        pending.push(tree);
    }
    if !stack.is_empty() {
        return Err("unbalanced group");
    }
    Ok(pending.into_iter().collect())
}

/// ASCII names, nearly all of them, are checked by their bytes' classes; any other goes by its
/// characters.
fn is_ident(name: &str) -> bool {
    let bytes = name.as_bytes();
    if bytes.is_empty() || BYTE_CLASSES[bytes[0] as usize] & IDENT_START == 0 {
        return !bytes.is_empty() && bytes[0] >= 0x80 && is_unicode_ident(name);
    }
    let mut i = 1;
    while i < bytes.len() {
        if BYTE_CLASSES[bytes[i] as usize] & IDENT_CONTINUE == 0 {
            return bytes[i] >= 0x80 && is_unicode_ident(name);
        }
        i += 1;
    }
    true
}

fn is_unicode_ident(name: &str) -> bool {
    let mut chars = name.chars();
    let first_ok = chars.next().is_some_and(|c| c == '_' || c.is_alphabetic());
    first_ok && chars.all(|c| c == '_' || c.is_alphanumeric())
}

/// A literal from its text. `Literal::from_str` has the compiler lex it, a call each; the plain
/// strings and numbers that most of the core's literals are get built here instead, to the same
/// text (`Literal::string` leaves printable ASCII but for `"`, `\\` and `'` as it is).
fn make_literal(text: &str) -> Option<Literal> {
    let bytes = text.as_bytes();
    let len = bytes.len();
    if len >= 2 && bytes[0] == b'"' && bytes[len - 1] == b'"' {
        let mut i = 1;
        while i < len - 1 {
            let c = bytes[i];
            if !matches!(c, 0x20..=0x7e) || c == b'"' || c == b'\\' || c == b'\'' {
                return Literal::from_str(text).ok();
            }
            i += 1;
        }
        return Some(Literal::string(&text[1..len - 1]));
    }
    if len > 0 && len <= 19 && (bytes[0] != b'0' || len == 1) {
        let mut value: u64 = 0;
        let mut i = 0;
        while i < len {
            let c = bytes[i];
            if !c.is_ascii_digit() {
                return Literal::from_str(text).ok();
            }
            value = value * 10 + (c - b'0') as u64;
            i += 1;
        }
        return Some(Literal::u64_unsuffixed(value));
    }
    Literal::from_str(text).ok()
}

fn make_ident(name: &str, raw: bool, span: Span) -> Result<Ident, &'static str> {
    if !is_ident(name) {
        return Err("invalid identifier");
    }
    if raw {
        if wire::SET_NOT_RAW
            .split(' ')
            .any(|reserved| reserved == name)
        {
            return Err("invalid raw identifier");
        }
        Ok(Ident::new_raw(name, span))
    } else {
        Ok(Ident::new(name, span))
    }
}

fn internal_error(message: &str) -> TokenStream {
    let text = format!("internal error: {message}");
    let call = Span::call_site();
    let tokens: Vec<TokenTree> = vec![
        Punct::new(':', Spacing::Joint).into(),
        Punct::new(':', Spacing::Alone).into(),
        Ident::new("core", call).into(),
        Punct::new(':', Spacing::Joint).into(),
        Punct::new(':', Spacing::Alone).into(),
        Ident::new("compile_error", call).into(),
        Punct::new('!', Spacing::Alone).into(),
        Group::new(
            Delimiter::Brace,
            TokenTree::Literal(Literal::string(&text)).into(),
        )
        .into(),
    ];
    tokens.into_iter().collect()
}
