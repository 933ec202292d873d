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
/// a SET's components come in any order, so its decoder looks each one up. `order` is the
/// components' [`canonical_order`], sorted by their smallest tags, where most tags are found by a
/// binary search; a SET of n components then takes n log n steps to read rather than n * n. Only
/// a tag that is no component's smallest, an unlisted one or an untagged CHOICE's other
/// alternative, is looked for in every component.
#[must_use]
pub fn component_with_tag(tags: &[Tags], order: &[usize], tag: Tag) -> Option<usize> {
    // An index that a hand-written order has wrong is passed over rather than trusted.
    let rank_of = |index: usize| {
        tags.get(index)
            .map_or(u64::MAX, |tags| tags.smallest_rank())
    };
    let rank = tag.canonical_rank();
    let at = order.partition_point(|&index| rank_of(index) < rank);
    match order.get(at) {
        Some(&index) if rank_of(index) == rank => Some(index),
        _ => tags.iter().position(|component| component.contain(tag)),
    }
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
    let mut ranks = [0; N];
    let mut index = 0;
    while index < N {
        assert!(
            !tags[index].is_every(),
            "a component of a SET takes every tag (an open type, or a CHOICE that keeps the alternatives it does not list), so DER has no order for it"
        );
        ranks[index] = tags[index].smallest_rank();
        index += 1;
    }
    let order = sorted_by_rank(&ranks);
    // Sorted, components whose smallest tags are one lie side by side, and an alternative of a
    // CHOICE that is another component's smallest tag is found by a search: the tags are compared
    // in n log n steps, which a compiler's evaluation of a wide SET affords, where every pair
    // would not be. What is left is two CHOICEs that share a tag other than their smallest.
    let mut at = 0;
    while at < N {
        let component = order[at];
        let rank = ranks[component];
        let tied = at > 0 && rank != NO_TAGS && ranks[order[at - 1]] == rank;
        let choice_meets = matches!(tags[component], Tags::AnyOf(_))
            && (meets_smallest_of_another(tags[component], component, &ranks, &order)
                || meets_later_choice(&tags, component));
        assert!(
            !tied && !choice_meets,
            "two components of a SET have one tag, so DER has no order for them and a decoder could not tell them apart"
        );
        at += 1;
    }
    order
}

/// The rank of a component without tags, a CHOICE without alternatives, which no value has.
const NO_TAGS: u64 = u64::MAX;

/// The indexes of `ranks` in ascending order of their ranks: a heap sort, as a `const fn` can
/// neither allocate nor hand a mutable array to another.
const fn sorted_by_rank<const N: usize>(ranks: &[u64; N]) -> [usize; N] {
    let mut order = [0; N];
    let mut index = 0;
    while index < N {
        order[index] = index;
        index += 1;
    }
    // Each round sifts one root down a heap of `end` entries: first every inner node from the
    // last, building the heap, then the root of a heap that shrinks as its largest moves behind it.
    let mut build = N / 2;
    let mut end = N;
    while end > 1 {
        let mut root = if build > 0 {
            build -= 1;
            build
        } else {
            end -= 1;
            let largest = order[0];
            order[0] = order[end];
            order[end] = largest;
            0
        };
        loop {
            let mut child = 2 * root + 1;
            if child >= end {
                break;
            }
            if child + 1 < end && ranks[order[child]] < ranks[order[child + 1]] {
                child += 1;
            }
            if ranks[order[root]] >= ranks[order[child]] {
                break;
            }
            let parent = order[root];
            order[root] = order[child];
            order[child] = parent;
            root = child;
        }
    }
    order
}

/// Whether a tag among `tags`, those of the component `own`, is the smallest tag of another
/// component, found by a binary search of the components sorted by their smallest tags.
const fn meets_smallest_of_another<const N: usize>(
    tags: Tags,
    own: usize,
    ranks: &[u64; N],
    order: &[usize; N],
) -> bool {
    match tags {
        Tags::One(tag) => {
            let rank = tag.canonical_rank();
            let (mut low, mut high) = (0, N);
            while low < high {
                let middle = low + (high - low) / 2;
                if ranks[order[middle]] < rank {
                    low = middle + 1;
                } else {
                    high = middle;
                }
            }
            // Ties were refused first, so a rank belongs to one component at most.
            low < N && ranks[order[low]] == rank && order[low] != own
        }
        Tags::AnyOf(alternatives) => {
            let mut index = 0;
            while index < alternatives.len() {
                if meets_smallest_of_another(alternatives[index], own, ranks, order) {
                    return true;
                }
                index += 1;
            }
            false
        }
        Tags::Every => true,
    }
}

/// Whether the CHOICE `own` shares a tag with a CHOICE after it in declaration order.
const fn meets_later_choice<const N: usize>(tags: &[Tags; N], own: usize) -> bool {
    let mut other = own + 1;
    while other < N {
        if matches!(tags[other], Tags::AnyOf(_)) && tags[own].meet(tags[other]) {
            return true;
        }
        other += 1;
    }
    false
}
