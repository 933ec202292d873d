//! Encoding values that nest: under implicit tags, under explicit tags, inside explicitly tagged
//! SEQUENCEs.

mod common;

use std::cell::Cell;
use std::time::{Duration, Instant};

use common::hex;
use quarn::asn1::OctetStringRef;
use quarn::{
    Decode, DecodeValue, Encode, EncodeValue, ErrorKind, FixedTag, Header, Length, Reader, Result,
    Tag, Writer,
};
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
        let mut written = Vec::new();
        node.encode(&mut written).unwrap();
        assert_eq!(written, der, "depth {depth}: encode and to_der agree");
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

thread_local! {
    /// How many times a [`Counted`] was asked for its length.
    static LENGTHS_ASKED: Cell<usize> = const { Cell::new(0) };
}

/// A NULL that counts how often its length is asked for: each level above that asks for the
/// length of everything below it asks again.
#[derive(Debug, PartialEq, Eq)]
struct Counted;

impl EncodeValue for Counted {
    fn value_len(&self) -> Result<Length> {
        LENGTHS_ASKED.set(LENGTHS_ASKED.get() + 1);
        Ok(Length::ZERO)
    }

    fn encode_value(&self, _: &mut impl Writer) -> Result<()> {
        Ok(())
    }
}

impl<'a> DecodeValue<'a> for Counted {
    fn decode_value<R: Reader<'a>>(_: &mut R, _: Header) -> Result<Self> {
        Ok(Self)
    }
}

impl FixedTag for Counted {
    const TAG: Tag = Tag::Null;
}

/// Children under an implicit tag.
#[derive(Sequence)]
#[asn1(tag_mode = "IMPLICIT")]
struct ImplicitKids {
    leaf: Counted,
    #[asn1(context_specific = "0", optional = "true")]
    kids: Option<Vec<ImplicitKids>>,
}

/// A child under an explicit tag.
#[derive(Sequence)]
struct ExplicitKid {
    leaf: Counted,
    #[asn1(context_specific = "1", optional = "true")]
    kid: Option<Box<ExplicitKid>>,
}

/// A SEQUENCE that is itself under an explicit tag, which writes the SEQUENCE header inside.
#[derive(Sequence)]
#[asn1(application = "2", tag_mode = "EXPLICIT")]
struct TaggedSequence {
    leaf: Counted,
    kid: Option<Box<TaggedSequence>>,
}

/// How many times the leaves' lengths are asked for, per level, when a chain of `depth` levels
/// encodes through `to_der` and through `encode` on a plain writer.
fn lengths_asked_per_level<T: Encode>(depth: usize, level: impl Fn(Option<T>) -> T) -> [usize; 2] {
    let value = (1..depth).fold(level(None), |child, _| level(Some(child)));
    let asked = |encode: &dyn Fn()| {
        LENGTHS_ASKED.set(0);
        encode();
        assert_eq!(LENGTHS_ASKED.get() % depth, 0, "depth {depth}");
        LENGTHS_ASKED.get() / depth
    };
    [
        asked(&|| drop(value.to_der().unwrap())),
        asked(&|| value.encode(&mut Vec::new()).unwrap()),
    ]
}

/// Encoding costs the same per level however deep the value: no level asks again for what lies
/// below it.
#[test]
fn encoding_asks_each_length_a_fixed_number_of_times_at_any_depth() {
    let implicit = |kid: Option<ImplicitKids>| ImplicitKids {
        leaf: Counted,
        kids: kid.map(|kid| vec![kid]),
    };
    let explicit = |kid: Option<ExplicitKid>| ExplicitKid {
        leaf: Counted,
        kid: kid.map(Box::new),
    };
    let tagged = |kid: Option<TaggedSequence>| TaggedSequence {
        leaf: Counted,
        kid: kid.map(Box::new),
    };
    for depth in [1, 10, 200] {
        assert_eq!(lengths_asked_per_level(depth, implicit), [2, 2], "implicit");
        assert_eq!(lengths_asked_per_level(depth, explicit), [2, 2], "explicit");
        assert_eq!(lengths_asked_per_level(depth, tagged), [2, 2], "tagged");
    }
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

/// Per output byte, a chain 16 levels deep and one 256 deep cost the same (the bound leaves room
/// for a noisy machine); asking every level for the length below it made the deep one 16 times
/// dearer per byte.
#[test]
fn encode_time_is_proportional_to_size_across_depths() {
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
    let deep = per_byte(256);
    assert!(
        deep / shallow < 4.0,
        "per byte: depth 16 {shallow:e} s, depth 256 {deep:e} s"
    );
}
