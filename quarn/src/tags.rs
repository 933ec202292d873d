use crate::Tag;

/// The tags that a value of a type may begin with, as constants: one tag, the tags of a CHOICE's
/// alternatives, or every tag. A SET needs all of an untagged CHOICE component's tags to tell it
/// from the other components, and DER places it by the tag of the alternative it holds, so a
/// derived CHOICE gives them in [`Choice::TAGS`](crate::Choice::TAGS) at compile time.
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub enum Tags {
    /// The one tag of a type such as INTEGER, a SEQUENCE or a tagged value.
    One(Tag),
    /// The tags of each alternative of a CHOICE, a nested CHOICE's among them.
    AnyOf(&'static [Tags]),
    /// Every tag: an open type, or a CHOICE that keeps the alternatives it does not list.
    Every,
}

impl Tags {
    /// Whether a value with `tag`, in either form, is one of these.
    #[must_use]
    pub fn contain(self, tag: Tag) -> bool {
        match self {
            Self::One(own) => own.canonical_rank() == tag.canonical_rank(),
            Self::AnyOf(alternatives) => alternatives.iter().any(|tags| tags.contain(tag)),
            Self::Every => true,
        }
    }

    /// The place of the alternative whose one tag is `tag`, in its form too, among the
    /// alternatives of a CHOICE (`AnyOf`, an entry for each in declaration order); `usize::MAX`
    /// where none has it. An alternative of several tags or of every tag is passed over: its own
    /// type answers for it through [`crate::Choice::can_decode`]. The derived CHOICEs decode by
    /// this place, so that each alternative's tag is written once, in `TAGS`.
    #[must_use]
    pub fn alternative(self, tag: Tag) -> usize {
        let Self::AnyOf(alternatives) = self else {
            return usize::MAX;
        };
        alternatives
            .iter()
            .position(|tags| matches!(tags, Self::One(own) if *own == tag))
            .unwrap_or(usize::MAX)
    }

    /// Whether an alternative has `tag` as its one tag, in its form too: [`Tags::contain`] for the
    /// alternatives that [`Tags::alternative`] finds, which tells the forms apart.
    #[must_use]
    pub fn has_alternative(self, tag: Tag) -> bool {
        self.alternative(tag) != usize::MAX
    }

    /// The place in the canonical order of the smallest of the tags; `u64::MAX` for none at all
    /// (a CHOICE without alternatives, which no value has) and for every tag.
    pub(crate) const fn smallest_rank(self) -> u64 {
        match self {
            Self::One(tag) => tag.canonical_rank(),
            Self::AnyOf(alternatives) => {
                let mut smallest = u64::MAX;
                let mut index = 0;
                while index < alternatives.len() {
                    let rank = alternatives[index].smallest_rank();
                    if rank < smallest {
                        smallest = rank;
                    }
                    index += 1;
                }
                smallest
            }
            Self::Every => u64::MAX,
        }
    }

    /// Whether some tag is among both, in either form.
    pub(crate) const fn meet(self, other: Self) -> bool {
        match (self, other) {
            (Self::Every, _) | (_, Self::Every) => true,
            (Self::One(own), Self::One(theirs)) => own.canonical_rank() == theirs.canonical_rank(),
            (Self::AnyOf(alternatives), tags) | (tags, Self::AnyOf(alternatives)) => {
                let mut index = 0;
                while index < alternatives.len() {
                    if alternatives[index].meet(tags) {
                        return true;
                    }
                    index += 1;
                }
                false
            }
        }
    }

    pub(crate) const fn is_every(self) -> bool {
        matches!(self, Self::Every)
    }
}
