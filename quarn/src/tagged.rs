use crate::{DecodeValue, EncodeValue, Tag, Tags};

/// A value that knows its own tag.
pub trait Tagged {
    /// The tag that this value is encoded with.
    fn tag(&self) -> Tag;
}

/// A type whose values all have one tag.
pub trait FixedTag {
    /// The tag of every value of the type.
    const TAG: Tag;
}

/// A type whose values all have one form, primitive or constructed, as a constant: the form that
/// an implicit tag keeps (X.690 8.14.4). Being a constant, it can stand in a match pattern, as it
/// does in the tags of derived CHOICE alternatives.
///
/// An implicit tag asks for it, and a CHOICE has none: the tag on a CHOICE is explicit whatever
/// the module's default (X.680 31.2.7), which the message for a missing impl says.
#[diagnostic::on_unimplemented(
    message = "`{Self}` has no one tag for an implicit tag to replace",
    label = "a CHOICE, or a type with tags of its own, under an implicit tag",
    note = "a tag on a CHOICE is always explicit: write `tag_mode = \"EXPLICIT\"` on this field or variant"
)]
pub trait FixedForm {
    /// Whether every value of the type is encoded in the constructed form.
    const CONSTRUCTED: bool;
}

impl<T: FixedTag + ?Sized> FixedForm for T {
    const CONSTRUCTED: bool = T::TAG.is_constructed();
}

/// A Rust type that is an ASN.1 SEQUENCE: its content codecs are the fields in order, and it gets
/// its tag and with it the complete codecs. A SET is one too, under the SET tag (see [`Set`]).
pub trait Sequence<'a>: DecodeValue<'a> + EncodeValue {
    /// The type's tag: SEQUENCE, unless the type is tagged itself (`[APPLICATION 1] SEQUENCE`).
    /// An implicit tag replaces the SEQUENCE tag; under an explicit one the content codecs read
    /// and write the whole SEQUENCE. Named apart from [`FixedTag::TAG`], which it becomes, so that
    /// `T::TAG` stays unambiguous.
    const TYPE_TAG: Tag = Tag::Sequence;
}

impl<'a, T: Sequence<'a>> FixedTag for T {
    const TAG: Tag = T::TYPE_TAG;
}

/// Every encodable type with a fixed tag carries it. Types that have a fixed tag for matching but
/// encode values of any tag (`Any`) implement [`EncodeValue`]'s methods inherently and
/// [`Tagged`] themselves.
impl<T: FixedTag + EncodeValue + ?Sized> Tagged for T {
    fn tag(&self) -> Tag {
        T::TAG
    }
}

/// A Rust type that is an ASN.1 SET: a [`Sequence`] under the SET tag whose components DER writes,
/// and reads, in the canonical order of their tags rather than in the order of their declaration.
pub trait Set<'a>: Sequence<'a> {
    /// The tags of each component, in declaration order: an untagged CHOICE has those of its
    /// alternatives.
    const COMPONENT_TAGS: &'static [Tags];
    /// The components' indexes, in declaration order from 0, in the order of their tags: what
    /// [`canonical_order`] makes of the components' tags.
    const CANONICAL_ORDER: &'static [usize];
}

/// The index of the component of `tags` that a value of `tag` belongs to, in either form; BER lets
/// a SET's components come in any order, so its decoder looks each one up.
#[must_use]
pub fn component_with_tag(tags: &[Tags], tag: Tag) -> Option<usize> {
    tags.iter().position(|component| component.contain(tag))
}

/// The indexes of `tags` in the canonical order of X.680 8.6, for [`Set::CANONICAL_ORDER`]: by
/// each component's smallest tag, which for an untagged CHOICE is the smallest of its
/// alternatives'.
///
/// # Panics
///
/// When a component takes every tag, or two components share a tag: DER would have no order for
/// them and a decoder could not tell them apart. Called in a constant, as the derive does, the
/// panic is a compile error.
#[must_use]
pub const fn canonical_order<const N: usize>(tags: [Tags; N]) -> [usize; N] {
    let mut order = [0; N];
    let mut index = 0;
    while index < N {
        assert!(
            !tags[index].is_every(),
            "a component of a SET takes every tag (an open type, or a CHOICE that keeps the alternatives it does not list), so DER has no order for it"
        );
        order[index] = index;
        index += 1;
    }
    // An insertion sort, being a `const fn`: a SET has few components.
    let mut sorted = 1;
    while sorted < N {
        let mut at = sorted;
        while at > 0 && tags[order[at - 1]].smallest_rank() > tags[order[at]].smallest_rank() {
            let earlier = order[at - 1];
            order[at - 1] = order[at];
            order[at] = earlier;
            at -= 1;
        }
        sorted += 1;
    }
    // Every pair, as a CHOICE's tags need not lie next to each other in the order.
    let mut first = 0;
    while first < N {
        let mut second = first + 1;
        while second < N {
            assert!(
                !tags[first].meet(tags[second]),
                "two components of a SET have one tag, so DER has no order for them and a decoder could not tell them apart"
            );
            second += 1;
        }
        first += 1;
    }
    order
}
