//! The lookups that derived CHOICEs decode by: the place of an alternative among the tags, and
//! the read of a tagged alternative under the tag that was peeked.

mod common;

use common::hex;
use quarn::asn1::{decode_explicit_alternative, decode_implicit_alternative, Any};
use quarn::{ErrorKind, Reader, SliceReader, Tag, TagNumber, Tags};

const fn context(constructed: bool, number: u32) -> Tag {
    Tag::ContextSpecific {
        constructed,
        number: TagNumber::new(number),
    }
}

/// Only an alternative of one tag is found, in its own form; a nested CHOICE's tags and an
/// open type are left to their own `can_decode`; the first of two alike wins.
#[test]
fn alternative_is_the_place_of_the_one_tag_in_its_form() {
    const NESTED: Tags = Tags::AnyOf(&[Tags::One(Tag::Boolean)]);
    const TAGS: Tags = Tags::AnyOf(&[
        Tags::One(context(false, 1)),
        NESTED,
        Tags::Every,
        Tags::One(context(true, 4)),
        Tags::One(Tag::Integer),
        Tags::One(Tag::Integer),
    ]);
    let cases = [
        (TAGS, context(false, 1), 0),
        (TAGS, context(true, 1), usize::MAX),
        (TAGS, context(true, 4), 3),
        (TAGS, context(false, 4), usize::MAX),
        (TAGS, Tag::Integer, 4),
        (TAGS, Tag::Boolean, usize::MAX),
        (TAGS, Tag::Utf8String, usize::MAX),
        (Tags::One(Tag::Integer), Tag::Integer, usize::MAX),
        (Tags::Every, Tag::Integer, usize::MAX),
        (Tags::AnyOf(&[]), Tag::Integer, usize::MAX),
    ];
    for (tags, tag, place) in cases {
        assert_eq!(tags.alternative(tag), place, "{tag:?} in {tags:?}");
        assert_eq!(
            tags.has_alternative(tag),
            place != usize::MAX,
            "{tag:?} in {tags:?}"
        );
    }
}

/// Under the peeked tag the value reads as the tagged wrappers read it; a tag that is not the
/// next value's is an error naming it, never a value read under another tag.
#[test]
fn tagged_alternatives_read_under_the_peeked_tag() {
    let explicit = hex("a4 03 02 01 05");
    let implicit = hex("81 01 05");
    let read_explicit = |bytes: &[u8], tag| {
        let mut reader = SliceReader::new(bytes).unwrap();
        decode_explicit_alternative::<u8, _>(&mut reader, tag)
    };
    let read_implicit = |bytes: &[u8], tag| {
        let mut reader = SliceReader::new(bytes).unwrap();
        decode_implicit_alternative::<u8, _>(&mut reader, tag)
    };
    assert_eq!(read_explicit(&explicit, context(true, 4)).unwrap(), 5);
    assert_eq!(read_implicit(&implicit, context(false, 1)).unwrap(), 5);
    let value_error = |tag| ErrorKind::Value { tag };
    assert_eq!(
        read_explicit(&explicit, context(true, 5))
            .unwrap_err()
            .kind(),
        value_error(context(true, 5))
    );
    assert_eq!(
        read_implicit(&implicit, context(false, 2))
            .unwrap_err()
            .kind(),
        value_error(context(false, 2))
    );
    // An `Any` under an implicit tag keeps the form it came in.
    let constructed = hex("a2 00");
    let mut reader = SliceReader::new(&constructed).unwrap();
    let any = decode_implicit_alternative::<Any, _>(&mut reader, context(true, 2)).unwrap();
    assert_eq!(any.tag(), context(true, 2));
    assert!(reader.is_finished());
}
