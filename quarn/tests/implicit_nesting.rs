//! Encoding values that nest under implicit tags.

mod common;

use std::time::{Duration, Instant};

use common::hex;
use quarn::asn1::OctetStringRef;
use quarn::{Decode, Encode, ErrorKind};
use quarn_derive::Sequence;

/// A tree whose children sit under an implicit tag, each level inside the one above.
#[derive(Debug, PartialEq, Eq, Sequence)]
#[asn1(tag_mode = "IMPLICIT")]
struct Node<'a> {
    v: OctetStringRef<'a>,
    #[asn1(context_specific = "0", optional = "true")]
    kids: Option<Vec<Node<'a>>>,
}

/// A chain of `depth` nodes, each with one child.
fn chain(depth: usize) -> Node<'static> {
    let leaf = || OctetStringRef::new(b"leaf").unwrap();
    (1..depth).fold(
        Node {
            v: leaf(),
            kids: None,
        },
        |child, _| Node {
            v: leaf(),
            kids: Some(vec![child]),
        },
    )
}

#[test]
fn deep_implicit_nesting_encodes_and_decodes_back() {
    for depth in [1, 2, 20] {
        let node = chain(depth);
        let der = node.to_der().unwrap();
        assert_eq!(Node::from_der(&der).unwrap(), node, "depth {depth}");
    }
    // Deeper than the reader goes, but it encodes all the same.
    let der = chain(100).to_der().unwrap();
    assert_eq!(der.len(), 1325);
    assert_eq!(
        Node::from_der(&der).unwrap_err().kind(),
        ErrorKind::DepthExceeded
    );
    // A level is its OCTET STRING and, under [0], the SEQUENCE OF its children.
    assert_eq!(
        chain(2).to_der().unwrap(),
        hex("3010 04046c656166 a008 3006 04046c656166")
    );
}

/// The shortest of a few runs of `run`, which is the least disturbed by the rest of the machine.
fn fastest(run: impl Fn()) -> Duration {
    (0..5)
        .map(|_| {
            let start = Instant::now();
            run();
            start.elapsed()
        })
        .min()
        .unwrap()
}

/// Every header asks for the length below it, so per output byte a chain costs in proportion to its
/// depth: four times deeper is about four times more per byte (the bound leaves room for a noisy
/// machine). Encoding what lies below a level again for each level above doubled it a level.
#[test]
fn encode_time_per_byte_grows_at_most_with_depth() {
    let per_byte = |depth: usize| {
        let node = chain(depth);
        let len = node.to_der().unwrap().len();
        let time = fastest(|| {
            for _ in 0..20 {
                std::hint::black_box(node.to_der().unwrap());
            }
        });
        time.as_secs_f64() / len as f64
    };
    let shallow = per_byte(16);
    let deep = per_byte(64);
    assert!(
        deep / shallow < 12.0,
        "per byte: depth 16 {shallow:e} s, depth 64 {deep:e} s"
    );
}
