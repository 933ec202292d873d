//! The openssl corpus (`tests/data/corpus/`, made by `tests/data/make_corpus.sh`), the other test
//! data files, and the checks that every conformance test makes of a file.
#![allow(dead_code)]

use std::path::PathBuf;

use quarn::{Decode, Encode};

fn data_dir() -> PathBuf {
    PathBuf::from(env!("CARGO_MANIFEST_DIR")).join("tests/data")
}

fn corpus_dir() -> PathBuf {
    data_dir().join("corpus")
}

/// The bytes of a file below `tests/data`.
pub fn data_file(path: &str) -> Vec<u8> {
    let path = data_dir().join(path);
    std::fs::read(&path).unwrap_or_else(|err| panic!("{}: {err}", path.display()))
}

/// The bytes of one corpus file.
pub fn file(name: &str) -> Vec<u8> {
    data_file(&format!("corpus/{name}"))
}

/// Every corpus file whose name starts with `prefix`, as (name, bytes), in name order. Never
/// empty: a corpus that lost its files must not pass for one that decodes.
pub fn files(prefix: &str) -> Vec<(String, Vec<u8>)> {
    let mut found: Vec<(String, Vec<u8>)> = std::fs::read_dir(corpus_dir())
        .expect("corpus directory")
        .map(|entry| {
            entry
                .expect("corpus entry")
                .file_name()
                .into_string()
                .expect("UTF-8 name")
        })
        .filter(|name| name.starts_with(prefix) && name.ends_with(".der"))
        .map(|name| {
            let bytes = file(&name);
            (name, bytes)
        })
        .collect();
    found.sort();
    assert!(!found.is_empty(), "no corpus file starts with {prefix:?}");
    found
}

/// Decodes `der` as a `T` and checks that encoding it again gives `der` byte for byte.
pub fn round_trip<'a, T: Decode<'a> + Encode>(name: &str, der: &'a [u8]) -> T {
    let value = T::from_der(der).unwrap_or_else(|err| panic!("{name}: {err}"));
    let again = value
        .to_der()
        .unwrap_or_else(|err| panic!("{name}: re-encoding: {err}"));
    assert!(
        again == der,
        "{name}: re-encoding differs\n  input: {}\n  again: {}",
        hex(der),
        hex(&again)
    );
    value
}

/// Lower-case hex, two digits a byte, no separator.
pub fn hex(bytes: &[u8]) -> String {
    bytes.iter().map(|byte| format!("{byte:02x}")).collect()
}

/// The bytes of a hex string written with or without spaces.
pub fn unhex(text: &str) -> Vec<u8> {
    let digits: Vec<u8> = text.bytes().filter(|b| !b.is_ascii_whitespace()).collect();
    digits
        .chunks(2)
        .map(|pair| u8::from_str_radix(std::str::from_utf8(pair).unwrap(), 16).unwrap())
        .collect()
}
