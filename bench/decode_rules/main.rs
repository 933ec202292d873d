//! Decodes every certificate file given (PEM or DER) as a PKIX `Certificate`, a few rounds, by the
//! rules named first: `der`, or `ber` when built with the `ber` feature. The decoding alone is in
//! `decode_corpus`, which the instruction count is restricted to.

#[path = "../../examples/certificate/pem.rs"]
mod pem;
#[path = "../../examples/pkix/mod.rs"]
mod pkix;

use quarn::Decode;

use pkix::x509::Certificate;

const ROUNDS: usize = 5;

#[inline(never)]
fn decode_corpus(corpus: &[Vec<u8>], decode: fn(&[u8]) -> bool) -> usize {
    let mut decoded = 0;
    for _ in 0..ROUNDS {
        for der in corpus {
            decoded += usize::from(decode(std::hint::black_box(der)));
        }
    }
    decoded
}

fn main() {
    let mut args = std::env::args().skip(1);
    let rules = args.next().expect("usage: decode_rules_bench der|ber FILE...");
    let decode: fn(&[u8]) -> bool = match rules.as_str() {
        "der" => |der| Certificate::from_der(der).is_ok(),
        #[cfg(feature = "ber")]
        "ber" => |der| Certificate::from_ber(der).is_ok(),
        other => panic!("no rules {other:?} in this build"),
    };
    let corpus: Vec<Vec<u8>> = args
        .map(|path| pem::der_of(&std::fs::read(&path).unwrap()).unwrap())
        .collect();
    let decoded = decode_corpus(&corpus, decode);
    assert_eq!(decoded, ROUNDS * corpus.len(), "every certificate decodes");
    println!("{rules}: {} certificates, {ROUNDS} rounds", corpus.len());
}
