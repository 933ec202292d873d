#[asn1(application = "3")]
struct Empty {}
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::DecodeValue<'__quarn_lifetime> for Empty {
    fn decode_value<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        reader.read_value(::quarn::Tag::Set, |reader| {
            ::core::result::Result::Ok(Self {})
        })
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::EncodeValue for Empty {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::quarn::Writer::write_nested(writer, ::quarn::Tag::Set, || [].into_iter().try_fold(::quarn::Length::ZERO, |acc, len| acc + len), |writer| {
            ::core::result::Result::Ok(())
        })
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Sequence<'__quarn_lifetime> for Empty {
    const TYPE_TAG: ::quarn::Tag = ::quarn::Tag::Application {
        constructed: true,
        number: ::quarn::TagNumber::N3,
    };
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Set<'__quarn_lifetime> for Empty {
    const COMPONENT_TAGS: &'static[::quarn::Tags] = &[];
    const CANONICAL_ORDER: &'static[usize] = &::quarn::canonical_order([]);
}
