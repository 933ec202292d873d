enum Filter<'a> { #[asn1(context_specific = "0")] And(SetOf<Filter<'a>>), #[asn1(context_specific = "2", tag_mode = "EXPLICIT")] Not(Box<Filter<'a>>), Nested(std::boxed::Box<Inner<'a>>), Small(Box<u8>) }
// ---- expands to ----
#[automatically_derived]
impl<'a> ::quarn::Choice<'a> for Filter<'a> {
    const TAGS: ::quarn::Tags = ::quarn::Tags::AnyOf(&[::quarn::Tags::One(::quarn::Tag::ContextSpecific {
        constructed: true,
        number: ::quarn::TagNumber::N0,
    }), ::quarn::Tags::One(::quarn::Tag::ContextSpecific {
        constructed: true,
        number: ::quarn::TagNumber::N2,
    }), <Inner<'a> as ::quarn::Choice<'a>>::TAGS, ::quarn::Tags::One(<u8 as ::quarn::FixedTag>::TAG)]);
    fn can_decode(tag: ::quarn::Tag) -> bool {
        <Inner<'a> as ::quarn::Choice<'a>>::can_decode(tag) || tag == ::quarn::Tag::ContextSpecific {
            constructed: true,
            number: ::quarn::TagNumber::N0,
        } || tag == ::quarn::Tag::ContextSpecific {
            constructed: true,
            number: ::quarn::TagNumber::N2,
        } || tag == <u8 as ::quarn::FixedTag>::TAG
    }
}
#[automatically_derived]
impl<'a> ::quarn::Decode<'a> for Filter<'a> {
    fn decode<R: ::quarn::Reader<'a>>(reader: &mut R) -> ::quarn::Result<Self> {
        match reader.peek_tag()? {
            ::quarn::Tag::ContextSpecific {
                constructed: true,
                number: ::quarn::TagNumber::N0,
            } => ::quarn::in_field(::quarn::asn1::ContextSpecific::<SetOf<Filter<'a>>>::decode_explicit_value(reader, ::quarn::TagNumber::N0), "Filter", "And").map(Self::And),
            ::quarn::Tag::ContextSpecific {
                constructed: true,
                number: ::quarn::TagNumber::N2,
            } => ::quarn::in_field(::quarn::asn1::ContextSpecific::<Filter<'a>>::decode_explicit_value(reader, ::quarn::TagNumber::N2), "Filter", "Not").map(Box::new).map(Self::Not),
            tag if<Inner<'a> as ::quarn::Choice<'a>>::can_decode(tag) => ::quarn::in_field(reader.decode::<Inner<'a>>(), "Filter", "Nested").map(std::boxed::Box::new).map(Self::Nested),
            <u8 as ::quarn::FixedTag>::TAG => ::quarn::in_field(reader.decode::<u8>(), "Filter", "Small").map(Box::new).map(Self::Small),
            actual => ::core::result::Result::Err(::quarn::ErrorKind::TagUnexpected {
                expected: ::core::option::Option::None,
                actual
            }.into()),
        }
    }
}
#[automatically_derived]
impl<'a> ::quarn::EncodeValue for Filter<'a> {
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        match self {
            Self::And(variant) => ::quarn::in_field(::quarn::asn1::ContextSpecificRef {
                tag_number: ::quarn::TagNumber::N0,
                tag_mode: ::quarn::TagMode::Explicit,
                value: variant,
            }.encode_value(encoder), "Filter", "And"),
            Self::Not(variant) => ::quarn::in_field(::quarn::asn1::ContextSpecificRef {
                tag_number: ::quarn::TagNumber::N2,
                tag_mode: ::quarn::TagMode::Explicit,
                value: &**variant,
            }.encode_value(encoder), "Filter", "Not"),
            Self::Nested(variant) => ::quarn::in_field(variant.encode_value(encoder), "Filter", "Nested"),
            Self::Small(variant) => ::quarn::in_field(variant.encode_value(encoder), "Filter", "Small"),
        }
    }
}
#[automatically_derived]
impl<'a> ::quarn::Tagged for Filter<'a> {
    fn tag(&self) -> ::quarn::Tag {
        match self {
            Self::And(_) => ::quarn::Tag::ContextSpecific {
                constructed: true,
                number: ::quarn::TagNumber::N0,
            },
            Self::Not(_) => ::quarn::Tag::ContextSpecific {
                constructed: true,
                number: ::quarn::TagNumber::N2,
            },
            Self::Nested(variant) => ::quarn::Tagged::tag(&**variant),
            Self::Small(_) => <u8 as ::quarn::FixedTag>::TAG,
        }
    }
}
