//! The core's whole-file expansion, and the records it answers with.

use std::fmt;

// The viewer reads only the status byte and the derive codes of the wire form.
#[allow(dead_code)]
#[path = "../../core_abi.rs"]
mod core_abi;

pub use core_abi::Derive;
use core_abi::{wire, Answer, CoreBuffer};

// Without it the core lacks `quarn_derive_expand_file`, and the build would end in a link error.
const _: &str = env!(
    "QUARN_DERIVE_CORE_HAS_VIEWER",
    "the core was built without the expansion viewer's part: build quarn-expand in the checkout, \
     whose .cargo/config.toml asks for it, or with QUARN_DERIVE_VIEWER=1 in the environment"
);

#[link(name = "quarn_derive_core", kind = "static")]
extern "C" {
    fn quarn_derive_expand_file(source: *const u8, len: usize) -> CoreBuffer;
}

impl Derive {
    pub const ALL: [Derive; 5] = [
        Derive::Choice,
        Derive::Enumerated,
        Derive::Sequence,
        Derive::ValueOrd,
        Derive::Set,
    ];

    pub fn name(self) -> &'static str {
        match self {
            Derive::Choice => "Choice",
            Derive::Enumerated => "Enumerated",
            Derive::Sequence => "Sequence",
            Derive::ValueOrd => "ValueOrd",
            Derive::Set => "Set",
        }
    }
}

/// A place in the source file, in bytes from its start.
#[derive(Clone, Copy, Debug)]
pub struct ByteRange {
    pub begin: usize,
    pub end: usize,
}

/// What one derive on one type gave.
pub struct Expansion {
    pub derive: Derive,
    pub type_name: String,
    pub outcome: Result<String, Placed>,
}

/// A message placed on source bytes.
pub struct Placed {
    pub message: String,
    pub range: ByteRange,
    /// Placed where the compiler places what a derive puts at its call site: the derive's path.
    pub at_call_site: bool,
}

/// The file's expansions in source order, or the lexer's error when it does not lex.
pub type FileExpansion = Result<Vec<Expansion>, Placed>;

#[derive(Debug)]
pub struct CoreFault(&'static str);

impl fmt::Display for CoreFault {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.write_str(self.0)
    }
}

pub fn expand_file(source: &str) -> Result<FileExpansion, CoreFault> {
    // SAFETY: the core reads `len` bytes of `source` and keeps no pointer to them.
    let answer = Answer::new(unsafe { quarn_derive_expand_file(source.as_ptr(), source.len()) });
    let bytes = answer.bytes();
    match bytes.split_first() {
        Some((&wire::STATUS_TOKENS_FOLLOW, records)) => Records { bytes: records }.file(),
        _ => Err(CoreFault("the core failed to expand this file")),
    }
}

struct Records<'a> {
    bytes: &'a [u8],
}

const MALFORMED: CoreFault = CoreFault("malformed answer from the core");

impl Records<'_> {
    fn file(mut self) -> Result<FileExpansion, CoreFault> {
        if self.bytes.first() == Some(&b'X') {
            self.take(1)?;
            let placed = self.placed(false)?;
            return if self.bytes.is_empty() {
                Ok(Err(placed))
            } else {
                Err(MALFORMED)
            };
        }
        let mut expansions = Vec::new();
        while let Some(&kind) = self.bytes.first() {
            self.take(1)?;
            let code = u32::from(self.take(1)?[0]);
            let derive = Derive::ALL
                .into_iter()
                .find(|&derive| derive as u32 == code)
                .ok_or(MALFORMED)?;
            let type_name = self.string()?;
            let outcome = match kind {
                b'O' => Ok(self.string()?),
                b'E' => Err(self.placed(true)?),
                _ => return Err(MALFORMED),
            };
            expansions.push(Expansion {
                derive,
                type_name,
                outcome,
            });
        }
        Ok(Ok(expansions))
    }

    /// A place, its call-site flag when `flagged`, and a message.
    fn placed(&mut self, flagged: bool) -> Result<Placed, CoreFault> {
        let begin = self.u32()?;
        let end = self.u32()?;
        let at_call_site = flagged && self.take(1)?[0] != 0;
        let message = self.string()?;
        Ok(Placed {
            message,
            range: ByteRange { begin, end },
            at_call_site,
        })
    }

    fn take(&mut self, n: usize) -> Result<&[u8], CoreFault> {
        if self.bytes.len() < n {
            return Err(MALFORMED);
        }
        let (head, rest) = self.bytes.split_at(n);
        self.bytes = rest;
        Ok(head)
    }

    fn u32(&mut self) -> Result<usize, CoreFault> {
        let bytes = self.take(4)?;
        let value = u32::from_le_bytes([bytes[0], bytes[1], bytes[2], bytes[3]]);
        usize::try_from(value).map_err(|_| MALFORMED)
    }

    fn string(&mut self) -> Result<String, CoreFault> {
        let len = self.u32()?;
        String::from_utf8(self.take(len)?.to_vec()).map_err(|_| MALFORMED)
    }
}
