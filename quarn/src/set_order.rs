use alloc::vec::Vec;
use core::ops::Deref;

use crate::asn1::Unlisted;
use crate::{EncodingRules, Result, Tag, Tags, Writer};

/// Whether a SET orders its components by the values they hold: DER places an untagged CHOICE by
/// the tag of the alternative it holds (X.690 10.3), so with one of several tags among the
/// components the order is known only at run time.
#[must_use]
pub const fn orders_by_value(components: &[Tags]) -> bool {
    let mut index = 0;
    while index < components.len() {
        if !matches!(components[index], Tags::One(_)) {
            return true;
        }
        index += 1;
    }
    false
}

/// The most components whose order by value [`encoding_order`] keeps without allocating.
const INLINE_ORDER: usize = 32;

/// The indexes of a SET's components in the order that DER writes them, from [`encoding_order`]:
/// the canonical order itself where the tags alone decide it, else the order that the values
/// decide, held inline unless the SET has more than 32 components.
#[derive(Clone, Debug)]
pub struct EncodingOrder(OrderStorage);

// The inline order is meant to be large: it lives on the stack of the encoder that asks for it.
#[allow(clippy::large_enum_variant)]
#[derive(Clone, Debug)]
enum OrderStorage {
    Canonical(&'static [usize]),
    Inline([usize; INLINE_ORDER], usize),
    Allocated(Vec<usize>),
}

impl Deref for EncodingOrder {
    type Target = [usize];

    fn deref(&self) -> &[usize] {
        match &self.0 {
            OrderStorage::Canonical(order) => order,
            OrderStorage::Inline(order, len) => &order[..*len],
            OrderStorage::Allocated(order) => order,
        }
    }
}

/// The order in which DER writes a SET's components: the canonical order of their tags, where an
/// untagged CHOICE stands by the tag of the value it holds, which `value_tag` gives for each
/// component index (nothing for an absent value, which is not written). The components' tags are
/// distinct, so no two components tie.
pub fn encoding_order(
    components: &'static [Tags],
    canonical_order: &'static [usize],
    value_tag: impl Fn(usize) -> Option<Tag>,
) -> EncodingOrder {
    if !orders_by_value(components) {
        return EncodingOrder(OrderStorage::Canonical(canonical_order));
    }
    let rank = |index: usize| listed_rank(components, index, &value_tag);
    let len = components.len();
    if len > INLINE_ORDER {
        let mut order: Vec<usize> = (0..len).collect();
        order.sort_by_cached_key(|&index| rank(index));
        return EncodingOrder(OrderStorage::Allocated(order));
    }
    // Each rank is asked for once, as it may ask the value for its tag.
    let mut ranked = [(0, 0); INLINE_ORDER];
    for (index, slot) in ranked[..len].iter_mut().enumerate() {
        *slot = (rank(index), index);
    }
    ranked[..len].sort_unstable();
    let mut order = [0; INLINE_ORDER];
    for (slot, &(_, index)) in order.iter_mut().zip(&ranked[..len]) {
        *slot = index;
    }
    EncodingOrder(OrderStorage::Inline(order, len))
}

/// Writes a SET's components in the order DER gives them: the listed ones through `write_listed`,
/// in the [`encoding_order`], and between them the `unlisted` ones that an extensible SET keeps,
/// each where its tag puts it.
///
/// # Errors
///
/// The first error of a component's encoding.
pub fn write_set<'a, W: Writer, T: Unlisted<'a>>(
    writer: &mut W,
    components: &'static [Tags],
    canonical_order: &'static [usize],
    value_tag: impl Fn(usize) -> Option<Tag>,
    unlisted: &[T],
    mut write_listed: impl FnMut(&mut W, usize) -> Result<()>,
) -> Result<()> {
    let mut rest: Vec<&T> = unlisted.iter().collect();
    rest.sort_by_key(|value| value.tag().canonical_rank());
    let mut rest = rest.into_iter().peekable();
    for &index in encoding_order(components, canonical_order, &value_tag).iter() {
        let rank = listed_rank(components, index, &value_tag);
        while let Some(value) = rest.next_if(|value| value.tag().canonical_rank() < rank) {
            value.encode(writer)?;
        }
        write_listed(writer, index)?;
    }
    rest.try_for_each(|value| value.encode(writer))
}

/// A listed component's place in the order: its one tag's, or that of the value it holds; an
/// absent value, which is not written, takes its smallest tag's.
fn listed_rank(components: &[Tags], index: usize, value_tag: impl Fn(usize) -> Option<Tag>) -> u64 {
    match components[index] {
        Tags::One(tag) => tag.canonical_rank(),
        tags => value_tag(index).map_or(tags.smallest_rank(), Tag::canonical_rank),
    }
}

/// Whether a component of `tag` may follow one of `previous` in a SET read under `rules`: DER
/// keeps them in ascending order of their tags, BER in any.
#[must_use]
pub fn follows_in_set(rules: EncodingRules, previous: Option<Tag>, tag: Tag) -> bool {
    rules == EncodingRules::Ber
        || previous.map_or(true, |previous| {
            previous.canonical_rank() < tag.canonical_rank()
        })
}
