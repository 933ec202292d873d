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
        ::quarn::Tags::has_alternative(Self::TAGS, tag) || <Inner<'a> as ::quarn::Choice<'a>>::can_decode(tag)
    }
}
#[automatically_derived]
impl<'a> ::quarn::Decode<'a> for Filter<'a> {
    fn decode<R: ::quarn::Reader<'a>>(reader: &mut R) -> ::quarn::Result<Self> {
        let tag = reader.peek_tag()?;
        match ::quarn::Tags::alternative(<Self as ::quarn::Choice<'a>>::TAGS, tag) {
            0 => ::quarn::in_field(::quarn::asn1::decode_explicit_alternative::<SetOf<Filter<'a>>, R>(reader, tag), "Filter", "And").map(Self::And),
            1 => ::quarn::in_field(::quarn::asn1::decode_explicit_alternative::<Filter<'a>, R>(reader, tag), "Filter", "Not").map(Box::new).map(Self::Not),
            _ if<Inner<'a> as ::quarn::Choice<'a>>::can_decode(tag) => ::quarn::in_field(reader.decode::<Inner<'a>>(), "Filter", "Nested").map(std::boxed::Box::new).map(Self::Nested),
            3 => ::quarn::in_field(reader.decode::<u8>(), "Filter", "Small").map(Box::new).map(Self::Small),
            _ => ::core::result::Result::Err(tag.unexpected_error(::core::option::Option::None)),
        }
    }
}
#[automatically_derived]
impl<'a> ::quarn::EncodeValue for Filter<'a> {
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        match self {
            Self::And(variant) => ::quarn::in_field(::quarn::Encode::encode(variant, encoder), "Filter", "And"),
            Self::Not(variant) => ::quarn::in_field(::quarn::Encode::encode(&**variant, encoder), "Filter", "Not"),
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
