//! The core's module compiler, and the records it answers with.

// The compiler reads only the status byte of the wire form.
#[allow(dead_code)]
#[path = "../../core_abi.rs"]
mod core_abi;

use core_abi::{wire, Answer, CoreBuffer};

// Without it the core lacks `quarn_asn1_compile`, and the build would end in a link error.
const _: &str = env!(
    "QUARN_DERIVE_CORE_HAS_VIEWER",
    "the core was built without the module compiler's part: build quarn-asn1 in the checkout, \
     whose .cargo/config.toml asks for it, or with QUARN_DERIVE_VIEWER=1 in the environment"
);

#[link(name = "quarn_derive_core", kind = "static")]
extern "C" {
    fn quarn_asn1_compile(request: *const u8, len: usize) -> CoreBuffer;
}

/// A place in a source file, in bytes from its start.
#[derive(Clone, Copy, Debug)]
pub struct ByteRange {
    pub begin: usize,
    pub end: usize,
}

/// A message placed on source bytes.
pub struct Placed {
    pub message: String,
    pub range: ByteRange,
    /// Never set here: the module compiler has no call site.
    pub at_call_site: bool,
}

/// An error, in the file of this index among the inputs, or of the whole request.
pub struct FileError {
    pub file: Option<usize>,
    pub placed: Placed,
}

/// One Rust module: its name and its source.
pub struct RustModule {
    pub name: String,
    pub text: String,
}

const NO_FILE: u32 = 0xffff_ffff;

/// The modules written from `files` (name, text), limited to `roots` and what they use when any
/// are given, with the core's `settings` (such as `owned-octet-strings`); or every error found.
pub fn compile(
    files: &[(String, String)],
    roots: &[String],
    settings: &[&str],
) -> Result<Result<Vec<RustModule>, Vec<FileError>>, String> {
    let mut request = Vec::new();
    for (name, text) in files {
        request.push(b'M');
        put_string(&mut request, name)?;
        put_string(&mut request, text)?;
    }
    for root in roots {
        request.push(b'T');
        put_string(&mut request, root)?;
    }
    for setting in settings {
        request.push(b'S');
        put_string(&mut request, setting)?;
    }
    // SAFETY: the core reads `len` bytes of `request` and keeps no pointer to them.
    let answer = Answer::new(unsafe { quarn_asn1_compile(request.as_ptr(), request.len()) });
    match answer.bytes().split_first() {
        Some((&wire::STATUS_TOKENS_FOLLOW, records)) => read_answer(records),
        _ => Err("the core failed to compile the modules".to_owned()),
    }
}

fn put_string(out: &mut Vec<u8>, text: &str) -> Result<(), String> {
    let len = u32::try_from(text.len()).map_err(|_| "an input is larger than 4 GiB".to_owned())?;
    out.extend_from_slice(&len.to_le_bytes());
    out.extend_from_slice(text.as_bytes());
    Ok(())
}

fn read_answer(mut bytes: &[u8]) -> Result<Result<Vec<RustModule>, Vec<FileError>>, String> {
    let malformed = || "malformed answer from the core".to_owned();
    let mut take = |n: usize| -> Result<&[u8], String> {
        if bytes.len() < n {
            return Err(malformed());
        }
        let (head, rest) = bytes.split_at(n);
        bytes = rest;
        Ok(head)
    };
    let mut modules = Vec::new();
    let mut errors = Vec::new();
    while let Ok(kind) = take(1) {
        match kind[0] {
            b'O' => {
                let name = string(&mut take)?;
                let text = string(&mut take)?;
                modules.push(RustModule { name, text });
            }
            b'E' => {
                let file = u32_of(take(4)?);
                let begin = u32_of(take(4)?) as usize;
                let end = u32_of(take(4)?) as usize;
                let message = string(&mut take)?;
                errors.push(FileError {
                    file: (file != NO_FILE).then_some(file as usize),
                    placed: Placed {
                        message,
                        range: ByteRange { begin, end },
                        at_call_site: false,
                    },
                });
            }
            _ => return Err(malformed()),
        }
    }
    Ok(if errors.is_empty() {
        Ok(modules)
    } else {
        Err(errors)
    })
}

fn u32_of(bytes: &[u8]) -> u32 {
    u32::from_le_bytes([bytes[0], bytes[1], bytes[2], bytes[3]])
}

fn string<'b>(take: &mut impl FnMut(usize) -> Result<&'b [u8], String>) -> Result<String, String> {
    let len = u32_of(take(4)?) as usize;
    String::from_utf8(take(len)?.to_vec()).map_err(|_| "malformed answer from the core".to_owned())
}
